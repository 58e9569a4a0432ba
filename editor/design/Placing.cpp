// The touches on the design grid and the rules of placing.
#include "core/log/Log.h"
#include "editor/design/EditorDesignPanel.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/HitTest.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"

namespace Brindlecote::Game {
namespace {

using enum TileMapObjectType;

// Canvas units along the board picture's edge in which a touch does nothing.
constexpr float kBorderMargin = 10;

constexpr char kSnakeToast[] = "DIY_tips_des_snake3", kTriggerToast[] = "diy_trigger_des";

// Neighbours share a side: (2, 0) and (3, 0) are 1 apart, (2, 0) and (3, 1) are 2 apart, and a
// cell is 0 from itself.
bool IsNextTo(Vec3Int a, Vec3Int b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

}  // namespace

void EditorDesignPanel::OnFrame() {
  SelfClosingPanel::OnFrame();
  if (!hasOpen() || IsHiding()) return;
  if (GameplayMgr::S().CanGetCoinReward()) {
    // The design state stays off while the box waits to be opened; OnGetCoinReward turns it on
    // again once the reward is taken.
    GameplayMgr::S().SetEditorDesignState(false);
    GameplayMgr::S().ResetDesignTime();
    ShowCoinReward();
  }
  if (Input::PointerDown()) OnTouch(Input::PointerPosition());
}

// A touch counts where it reaches the board itself, and not a dialog or a toast over it.
void EditorDesignPanel::OnTouch(Vec2 screenPoint) {
  const Node* hit = HitTest::NodeAt(screenPoint);
  if (!hit || !hit->IsWithin(*imgRect) || IfTouchPosOutOfImgBorder(screenPoint)) return;
  // Rounds to the nearest cell centre: with cells of 30 units, the point (44, -16) gives 1.47 and
  // -0.53, so cell (1, -1).
  const Vec3Int cell = m_GridRoot->LocalToCell(ScreenToLocal(m_GridRoot->GetNode(), screenPoint));
  if (m_IsAdd) {
    AddAt(cell);
  } else {
    ClearAt(cell);
  }
}

bool EditorDesignPanel::IfTouchPosOutOfImgBorder(Vec2 screenPoint) const {
  // Measured from the picture's centre, so its pivot does not matter. For a picture 600 units
  // wide, half is 300 and a touch counts while x lies strictly between -290 and 290.
  const Vec2 point = ScreenToLocal(*imgRect, screenPoint) - imgRect->LocalRect().Center();
  const Vec2 half = imgRect->Size() * 0.5f;
  return std::abs(point.x) >= half.x - kBorderMargin || std::abs(point.y) >= half.y - kBorderMargin;
}

bool EditorDesignPanel::IsSnakeCell(Vec3Int cell) const {
  return std::ranges::any_of(pushSnakes,
                             [cell](const Ref<EditorPropUseItem>& piece) { return piece->GetCellPos() == cell; });
}

EditorPropUseItem* EditorDesignPanel::PushedItemAt(Vec3Int cell) const {
  for (const Ref<EditorPropUseItem>& item : pushedItems) {
    if (item->GetCellPos() == cell) return item.Get();
  }
  return nullptr;
}

void EditorDesignPanel::RemovePushedItem(EditorPropUseItem& item) {
  std::erase(pushedItems, Ref<EditorPropUseItem>(&item));
  item.GetNode().Destroy();
}

void EditorDesignPanel::AddAt(Vec3Int cell) {
  if (m_CurChoosedType == None) return;
  if (IsSnakePiece(m_CurChoosedType)) {
    if (!pushSnakes.empty()) {
      // Either snake kind on the palette will do: the first piece becomes the head and each later
      // one a body.
      m_CurChoosedType = SnakeBody;
      const bool adjacent = IsNextTo(cell, pushSnakes.back()->GetCellPos());
      if (!adjacent) {
        ShowToast(kSnakeToast);
        Log::i("身体必须邻接！！！");
      }
      // Being next to the tail is not enough. With a snake on (0, 0), (1, 0), (2, 0), the cell (1,
      // 0) is next to the tail but taken, while (3, 0) is free to grow into.
      if (IsSnakeCell(cell)) {
        ShowToast(kSnakeToast);
        Log::i("只能从尾部放置，不可放置！");
        return;
      }
      if (!adjacent) return;
    } else {
      Log::i("必须先摆头,帮你换成头!");
      m_CurChoosedType = SnakeHead;
    }
  }
  if (IsSnakeCell(cell)) {
    Log::i("不能移除蛇身，不可放置！");
    return;
  }
  if (m_CurChoosedType == Trigger) {
    // A trigger for (4, 3) needs a BaseWall on (4, 2). The check comes before the removal below,
    // so a refused trigger leaves what stands on its cell untouched.
    const EditorPropUseItem* below = PushedItemAt(cell + Vec3Int{0, -1});
    if (!below || below->objType != BaseWall) return ShowToast(kTriggerToast);
  }
  // The new piece replaces the old one, a snake piece included, which keeps one item to a cell.
  if (EditorPropUseItem* standing = PushedItemAt(cell)) {
    Log::i("下面已存在物体");
    RemovePushedItem(*standing);
  }
  EditorPropUseItem& item = MakeItem(m_CurChoosedType, cell);
  (IsSnakePiece(m_CurChoosedType) ? pushSnakes : pushedItems).push_back(&item);
}

// Whichever piece of the snake is touched, its tail goes.
void EditorDesignPanel::ClearAt(Vec3Int cell) {
  if (EditorPropUseItem* item = PushedItemAt(cell)) {
    Log::i("清除物体");
    RemovePushedItem(*item);
  }
  if (IsSnakeCell(cell)) {
    Log::i("清除蛇物体");
    // Taking the last piece keeps the rest a connected chain. When only the head is left it goes
    // too, and the next snake piece placed is a head again.
    pushSnakes.back()->GetNode().Destroy();
    pushSnakes.pop_back();
  }
}

}  // namespace Brindlecote::Game

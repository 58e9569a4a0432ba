/*
 * Shows short messages that glide, fade and return to a pool. A message is launched at once if the
 * last one is far enough behind, otherwise it waits in a list that the frame update drains one at
 * a time. The count of toasts in flight rises at launch and falls on recycling; when it is zero
 * and the list is empty, the panel closes itself.
 */
#include "ui/dialogs/FloatMessagePanel.h"

#include "core/pool/SceneObjectPoolMgr.h"
#include "platform/animation/Tween.h"
#include "platform/render/Screen.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Image.h"
#include "ui/panels/UIStrategies.h"

namespace Tovane {
namespace {

constexpr int kToastsAhead = 5;
constexpr float kAppearSeconds = 0.05f;

Vec2 ToastSize() {
  constexpr float kLandscapeShape = 0.1f, kPortraitShape = 0.21f;
  const Vec2 screen = Screen::Current().Size();
  // A 1920 by 1080 screen gives 1920 by 192; 1080 by 1920 gives 1080 by 226.8. A square screen
  // counts as portrait.
  return {screen.x, screen.x * (screen.x > screen.y ? kLandscapeShape : kPortraitShape)};
}

void FadeBackground(Node& item, float alpha, float seconds) {
  if (const Image* background = item.GetInChildren<Image>()) Tweens::Fade(background->GetNode(), alpha, seconds);
}

}  // namespace

void FloatMessagePanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_Prefab, m_Root, m_StartPos, m_EndPos, m_AnimTime, m_SendOffsetTime);
}

// A message may arrive before the panel wakes, so whichever comes first does this.
void FloatMessagePanel::InitFloatMessage() {
  // The pool pointer doubles as the mark that setup is done.
  if (m_SceneObjectPool) return;
  m_InitColor = m_Prefab->Require<FloatMessageItem>().text().GetColor();
  m_Prefab->SetActive(false);
  m_SceneObjectPool =
      SceneObjectPoolMgr::S().CreatePool("FloatMessagePool", m_Prefab.Get(), -1, kToastsAhead, &UIPoolStrategy::S());
}

void FloatMessagePanel::BeforDestroy() {
  AbstractPanel::BeforDestroy();
  // Moved out first, so the member is already null during the removal, and the pool is freed when
  // this statement ends.
  if (const auto pool = std::move(m_SceneObjectPool)) pool->RemoveAllObject(true, false);
}

void FloatMessagePanel::ShowMsg(const std::string& msg) {
  if (!msg.empty()) PlayFloatMessage(msg);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg) {
  if (TetherSingleton::isApplicationQuit()) return;
  InitFloatMessage();
  // A new message that may be shown goes ahead of those already waiting.
  CheckIsShowAble() ? Launch({msg}) : m_MsgList.push_back({msg});
}

bool FloatMessagePanel::CheckIsShowAble() const {
  constexpr double kRounding = 1e-6;  // Six frames are a tenth of a second, not more.
  return Clock::RealTime() - m_LastSendTime > m_SendOffsetTime + kRounding;
}

void FloatMessagePanel::OnFrame() {
  if (!hasOpen()) return;
  if (m_MsgList.empty()) {
    if (m_AnimItemCount == 0) CloseSelfPanel();
  } else if (CheckIsShowAble()) {
    // Launch takes a reference into the list, so the element is removed only afterwards.
    Launch(m_MsgList.back());
    m_MsgList.pop_back();
  }
}

void FloatMessagePanel::Launch(const FloatMsg& msg) {
  Node* item = m_SceneObjectPool->Allocate();
  if (!item) return;
  ++m_AnimItemCount;
  m_LastSendTime = Clock::RealTime();

  auto& view = item->Require<FloatMessageItem>();
  view.SetFloatMsg(msg);
  // A recycled item's text was faded to nothing by its last use.
  view.text().SetColor(m_InitColor);
  item->SetParent(m_Root.Get());
  item->SetLocalPosition(m_StartPos);
  item->SetSizeDelta(ToastSize());
  item->SetLocalScale(1);
  item->SetActive(true);

  FadeBackground(*item, 1, kAppearSeconds);
  // The fade starts when the glide ends, so with a time of 1 a toast lasts about two seconds.
  Tweens::MoveLocal(*item, m_EndPos, m_AnimTime).OnComplete({this, [this, item] { FadeAway(*item); }});
}

void FloatMessagePanel::FadeAway(Node& item) {
  const auto recycle = [this, &item] {
    m_SceneObjectPool->Recycle(&item);
    --m_AnimItemCount;
  };
  FadeBackground(item, 0, m_AnimTime);
  // The text's fade alone triggers recycling; the background's runs for the same time.
  Tweens::Fade(item.Require<FloatMessageItem>().text().GetNode(), 0, m_AnimTime).OnComplete({this, recycle});
}

}  // namespace Tovane

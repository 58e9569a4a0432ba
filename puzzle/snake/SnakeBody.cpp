/*
 * Holds the state of one segment and puts it on the screen. The segment's type decides which call
 * has an effect: SetBodySp skips all but body segments and SetHeadEmo all but heads, so the snake
 * can call them without asking. Clone and Paste carry the state to a record and back.
 */
#include "puzzle/snake/SnakeBody.h"

#include "platform/animation/Tween.h"
#include "platform/base/Strings.h"
#include "platform/scene/Template.h"

namespace Brindlecote::Game {
namespace {

constexpr char kSpeedEffName[] = "SnakeSpeedEff";

// "SnakeSpeedEff2" contains the shorter name and so counts too. SetHeadEmo would otherwise switch
// such children off along with the unused faces.
bool IsEffect(std::string_view name) {
  return name.starts_with('_') || name.find("Fx") != name.npos || name.find(kSpeedEffName) != name.npos;
}

}  // namespace

void SnakeBody::MoveWithAnim(Vec3 position, float seconds) {
  // An unfinished slide would go on pulling the segment towards its former goal.
  Tweens::Kill(GetNode());
  Tweens::Move(GetNode(), position, seconds);
}

void SnakeBody::SetBodySp(std::string_view name, const SpriteAtlas& atlas) {
  if (m_SnakeBodyType != TileMapObjectType::SnakeBody) return;
  m_CurShowName = name;
  Img()->SetSprite(atlas.GetSprite(name));
}

void SnakeBody::SetHeadEmo(std::string_view name) {
  if (m_SnakeBodyType != TileMapObjectType::SnakeHead) return;
  m_CurShowName = name.empty() ? Face::kIdle : name;
  for (Node* child : logicCenterTransform().Children()) {
    if (!IsEffect(child->Name())) child->SetActive(EqualsIgnoringCase(child->Name(), m_CurShowName));
  }
}

void SnakeBody::AddSnakeSpeedEff() { Wear("Effects/A1007/Vfx_A1007_speed_01", kSpeedEffName); }

void SnakeBody::AddSnakeSpeedEff2() { m_SnakeSpeedEff2 = &Wear("Effects/A1007/Vfx_A1007_speed_02", "SnakeSpeedEff2"); }

void SnakeBody::ClearSnakeSpeedEff2() {
  if (m_SnakeSpeedEff2) m_SnakeSpeedEff2->Destroy();
}

Node& SnakeBody::Wear(std::string_view effect, std::string name) {
  Node& copy = Resources().Require<Template>(effect)->Instantiate(&logicCenterTransform());
  copy.SetName(std::move(name));
  return copy;
}

SnakeBodyInfo SnakeBody::Clone() const {
  // Filled by position, so the order has to match the fields of SnakeBodyInfo.
  return {m_CellPos, GetNode().Position(), L, R, m_SnakeBodyType, m_CurShowName};
}

void SnakeBody::Paste(const SnakeBodyInfo& info) {
  m_CellPos = info.cellPos;
  SetWorldPos(info.worldPos);
  L = info.L;
  R = info.R;
  m_SnakeBodyType = info.snakeBodyType;
  // Just the name is restored; the picture changes with the next SetBodySp or SetHeadEmo, which
  // also rely on the type set above.
  m_CurShowName = info.curShowNameIgnoreHeadOrBody;
}

void KeepUpright::OnLateFrame() {
  // A half turn to face left puts the picture upside down; flipping its height makes that a mirror
  // image. Facing right, it keeps its normal scale.
  const bool facesLeft = GetNode().LocalToWorld().xAxis.x < 0;
  GetNode().SetLocalScale({1, facesLeft ? -1.0f : 1.0f, 1});
}

}  // namespace Brindlecote::Game

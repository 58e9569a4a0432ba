// The pepper's fire, and the pictures of a death.
#include "platform/animation/Tween.h"
#include "platform/base/PlatformLog.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/snake/Snake.h"

namespace Brindlecote::Game {
namespace {

using Kind = TileMapObjectType;

// Crumbling blocks, stones, walls and the exit are not listed, so the fire passes them and leaves
// them standing.
constexpr std::array kBurns{Kind::Apple, Kind::Bomb, Kind::Gear, Kind::Pepper, Kind::Trap, Kind::Trigger};

constexpr float kPepperSeconds = 1, kPepperSecondsInHint = 0.5f;
constexpr float kBloodSeconds = 1;
constexpr float kGhostFlightSeconds = 0.6f;
constexpr Vec3 kGhostOffset{0.25f, 0.25f};

// The copy's end is set here, so callers need not destroy it; the reference is good for that many
// seconds.
Node& Show(std::string_view effect, Vec3 position, float seconds) {
  Node& copy = Resources().Require<Template>(effect)->Instantiate();
  copy.SetPosition(position);
  copy.DestroyAfter(seconds);
  return copy;
}

}  // namespace

// From the bite to the first flame.
float Snake::PepperSeconds() const { return m_Game->isShowTishi() ? kPepperSecondsInHint : kPepperSeconds; }

void Snake::PlayPepperFx() {
  // Gives null when the prefab is not set or a blast has left no segment to hang the effect on.
  const auto onHead = [this](const TemplatePtr& effect) {
    return effect && !m_Bodys.empty() ? &effect->Instantiate(&Head().logicCenterTransform()) : nullptr;
  };
  m_PepperFx = onHead(GameplayMgr::S().prefabs().pepperFxPrefab);
  // The flame looks the head up when its time comes, not now, because the snake may have changed
  // or gone by then. The helper is copied into the callback, which outlives this call.
  m_Game->Later(PepperSeconds(), [=, this] { m_FireFx = onHead(GameplayMgr::S().prefabs().fireFxPrefab); });
}

void Snake::StopPepperFx() {
  if (!m_Bodys.empty()) Head().SetHeadEmo(Face::kIdle);
  if (m_PepperFx) m_PepperFx->Destroy();
  if (m_FireFx) m_FireFx->Destroy();
}

// The fire reaches through walls and stones.
void Snake::BurnAheadObj(Vec3Int cell, int range, CommonDirEnum dir) {
  for (int distance = 1; distance <= range; ++distance) {
    // Distance 1 is the cell next to the given one, which itself is spared: from x = 2 to the
    // right with range 3, x = 3, 4 and 5 burn. A cell may hold several objects of one kind, hence
    // the repeated search, which counts on Remove to hide the object from Find at once.
    for (const Kind kind : kBurns) {
      while (MapObject* object = board().Find(kind, cell + StepOf(dir) * distance)) board().Remove(*object);
    }
  }
}

void Snake::ShowBlood(Vec3Int cell) const {
  const Node& splash = Show("Effects/A1007/Vfx_A1007_blood_01", board().CornerOf(cell), kBloodSeconds);
  PlatformLog::Info("eff = " + splash.Name());
}

void Snake::ShowDeath() const {
  if (m_Bodys.empty()) return;
  Node& ghost = Show("Effects/A1007/Vfx_A1007_dead_01", Head().GetNode().Position() + kGhostOffset,
                     GameAdventureMgr::kMourningSeconds);
  PlatformLog::Info("eff_dead = " + ghost.Name());
  Tweens::Move(ghost, {}, kGhostFlightSeconds);
}

}  // namespace Brindlecote::Game

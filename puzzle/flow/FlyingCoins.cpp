// The burst of coins that follows every reward.
#include "core/time/Timer.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "puzzle/GameMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "screens/overlays/TopBasePanel.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr int kCoinsAhead = 10;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBurstRadius = 240;
constexpr float kArrivalSeconds = 1.4f, kCountUpSeconds = 0.6f;

TopBasePanel* CoinBar() { return UIMgr::S().FindPanel<TopBasePanel>(UIID::TopBasePanel); }

float FlightSeconds() { return Random::Range(0.4f, 0.6f); }

}  // namespace

void GameplayMgr::CreateFlyCoinPool() {
  m_FlyCoinPool = &GameMgr::S().GetNode().Add<NodePool>();
  m_FlyCoinPool->Fill(Resources().Require<Template>("Prefabs/FlyCoin"), kCoinsAhead);
}

void GameplayMgr::FlyDimondToCoinBar(int coins) {
  if (CoinBar()) FlyDimond(coins);
}

void GameplayMgr::FlyDimond(int coins) {
  TopBasePanel* bar = CoinBar();
  if (bar) Timer::S().Post2Scale({bar, [bar] { bar->TweenCoinNum(kCountUpSeconds); }}, kArrivalSeconds);
  for (int i = 0; i < coins; ++i) FlyOneCoin(bar ? bar->TransCoin() : nullptr);
}

void GameplayMgr::FlyOneCoin(Ref<Node> target) {
  Node& coin = SpawnFlyCoin(UIMgr::S().uiRoot()->panelRoot());
  coin.SetLocalPosition({});
  coin.SetLocalScale(0);
  coin.SetLocalRotation(Random::Range(0, 360));

  // Runs when the outward move has ended. Without a target, or with one that is not active by
  // then, there is nowhere to fly and the coin goes straight back to the pool.
  const auto flyHome = [this, &coin, target] {
    if (!target || !target->IsActive()) return RecycleCoin(coin);
    Tweens::Move(coin, target->Position(), FlightSeconds())
        .SetEase(Ease::InQuad)
        .SetDelay(Random::Range(0.2f, 0.3f))
        .OnComplete({this, [this, &coin] { RecycleCoin(coin); }});
  };
  const Vec2 spot = Random::InsideUnitCircle() * kBurstRadius;
  // Growing takes 0.5 seconds and starts at once, while the outward move needs at least 0.1 + 0.4,
  // so a coin has its full size by the time it turns to the bar.
  Tweens::Scale(coin, 1, kGrowSeconds).SetEase(Ease::OutBack);
  Tweens::MoveLocal(coin, spot, FlightSeconds())
      .SetEase(Ease::OutQuad)
      .SetDelay(Random::Range(0.1f, 0.2f))
      .OnComplete({this, flyHome});
}

void GameplayMgr::RecycleCoin(Node& coin, float delay) {
  if (delay > 0) return m_FlyCoinPool->DespawnAfter(coin, delay);
  m_FlyCoinPool->Despawn(coin);
}

void GameplayMgr::RecycleAllCoin() { m_FlyCoinPool->DespawnAll(); }

}  // namespace Brindlecote::Game

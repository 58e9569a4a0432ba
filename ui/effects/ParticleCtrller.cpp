/*
 * Runs an effect from enabling to its return to the pool. OnWake collects the parts, OnEnable
 * works out the lifetime and undoes what an earlier ending switched off, and OnFrame counts game
 * time until the lifetime is over. From then on DestroyEffectGradually runs every frame, until the
 * particles have died down or the grace time is up.
 */
#include "ui/effects/ParticleCtrller.h"

#include "platform/scene/NodePool.h"
#include "platform/time/Clock.h"

namespace Tovane {

void ParticleCtrller::OnWake() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>(true)) {
    particle_systems.emplace_back(system);
    // The order before any change, which SetAllLayers takes as its base.
    originSorts[system] = system->SortingOrder();
  }
  for (Animator* animator : GetNode().GetAllInChildren<Animator>(true)) particle_animations.emplace_back(animator);
  for (SpriteRenderer* sprite : GetNode().GetAllInChildren<SpriteRenderer>(true)) {
    particle_sprites.emplace_back(sprite);
    originSorts[sprite] = sprite->SortingOrder();
  }
}

void ParticleCtrller::OnEnable() {
  m_Time = 0;
  m_Ending = false;
  m_maxTime = CalcEffMaxTime();
  // An ending turns loops and emission off on these same objects, so an effect reused from the
  // pool needs both back.
  for (const Ref<ParticleSystem>& system : listLoopPs) {
    if (system) system->SetLoop(true);
  }
  for (const Ref<ParticleSystem>& system : particle_systems) {
    if (system) system->SetEmissionEnabled(true);
  }
  // The tag is used up by one enable. It is applied here because the lifetime just calculated has
  // overwritten the -1 from SetMaxTimeUseless.
  if (std::exchange(m_ForeverExistTag, false)) m_maxTime = -1;
}

// The longest animation, or the latest start and longest run of the particles, whichever is longer.
float ParticleCtrller::CalcEffMaxTime() {
  float longestClip = 0, latestStart = 0, longestLife = 0, longestRun = 0;
  for (const Ref<Animator>& animator : particle_animations) {
    if (!animator || !animator->Animations()) continue;
    for (const Animation& animation : animator->Animations()->All())
      longestClip = std::max(longestClip, animation.length);
  }
  // A loop that an ending turned off is remembered from before.
  for (const Ref<ParticleSystem>& system : particle_systems) {
    if (!system) continue;
    latestStart = std::max(latestStart, system->StartDelay());
    longestLife = std::max(longestLife, system->LongestLifetime());
    longestRun = std::max(longestRun, system->Duration());
    if (system->Loops() && std::ranges::find(listLoopPs, system) == listLoopPs.end()) listLoopPs.push_back(system);
  }
  // With a clip of 2 seconds, a latest start of 1, a lifetime of 3 and a duration of 5, this gives
  // max(2, 1 + 5) = 6. Start and run may come from different systems, so the sum can exceed what
  // any single one needs.
  return std::max(longestClip, latestStart + std::max(longestLife, longestRun));
}

void ParticleCtrller::OnFrame() {
  m_Time += Clock::GameDelta();
  // m_Ending keeps a begun ending going even when the lifetime is -1.
  if (m_Ending || (m_maxTime >= 0 && m_Time >= m_maxTime)) DestroyEffectGradually();
}

void ParticleCtrller::DestroyEffectGradually() {
  m_Ending = true;
  bool playing = false;
  for (const Ref<ParticleSystem>& system : particle_systems) {
    if (!system) continue;
    if (!system->Prewarms()) system->SetLoop(false);
    system->SetEmissionEnabled(false);
    playing = playing || system->IsPlaying();
  }
  // With a lifetime of 6 seconds, particles still playing hold the effect back until its time has
  // passed 11.
  if (playing && m_Time <= m_maxTime + kGrace) return;
  m_Ending = false;
  // The callback is taken out before it is called, so it runs once, and it may set another for the
  // next use.
  std::exchange(overCallback, nullptr)();
  NodePool::Release(GetNode());
}

void ParticleCtrller::SetMaxTimeUseless(bool forever) {
  m_ForeverExistTag = forever;
  m_maxTime = -1;
}

// Taking the present time as the lifetime makes the next OnFrame begin the gradual ending.
void ParticleCtrller::ResetMaxTimeUseful(float newTime) { m_maxTime = newTime == -1 ? m_Time : newTime; }

// Ends the effect at once, without the grace time and without calling overCallback.
void ParticleCtrller::DestroyEffect(bool recycle) {
  for (const Ref<ParticleSystem>& system : particle_systems) {
    if (system) system->Stop();
  }
  m_maxTime = -1;
  recycle ? NodePool::Release(GetNode()) : GetNode().Destroy();
}

void ParticleCtrller::SetAllLayers(int layer) {
  for (const Ref<ParticleSystem>& system : particle_systems) {
    // Added to the original order, not the present one, so calls do not pile up: an order of 3
    // becomes 13 for layer 10, then 23 for layer 20.
    if (system) system->SetSortingOrder(layer + originSorts[system.Get()]);
  }
  for (const Ref<SpriteRenderer>& sprite : particle_sprites) {
    if (sprite) sprite->SetSortingOrder(layer + originSorts[sprite.Get()]);
  }
}

void ParticleCtrller::OnDestroy() {
  particle_systems.clear(), particle_animations.clear(), particle_sprites.clear(), listLoopPs.clear();
  originSorts.clear();
}

}  // namespace Tovane

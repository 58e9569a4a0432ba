// The lifetime of an effect made of particles, animations and sprites: it ends by itself once its longest part is
// over, gently, and goes back to its pool.
#pragma once

#include <map>

#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovane {

class ParticleCtrller : public Behaviour {
 public:
  // Once, when the effect ends by itself.
  Action overCallback;

  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_maxTime, m_ForeverExistTag); }
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

  // -1: it never ends by itself.
  float MaxTime() const { return m_maxTime; }
  void SetMaxTimeUseless(bool forever);
  // -1 ends it now.
  void ResetMaxTimeUseful(float newTime);
  void DestroyEffect(bool recycle);
  void DestroyEffectGradually();
  void SetAllLayers(int layer);
  float CalcEffMaxTime();

 private:
  static constexpr float kGrace = 5;  // Seconds past its lifetime that an effect may take to die down.

  float m_Time = 0;
  float m_maxTime = -1;
  std::vector<Ref<ParticleSystem>> particle_systems;
  std::vector<Ref<Animator>> particle_animations;
  std::vector<Ref<SpriteRenderer>> particle_sprites;
  std::vector<Ref<ParticleSystem>> listLoopPs;
  std::map<const Renderer*, int> originSorts;
  bool m_ForeverExistTag = false;
  bool m_Ending = false;
};

}  // namespace Tovane

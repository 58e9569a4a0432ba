// An emitter of short-lived sprites, set up in a template (docs/drawing.md). It runs on game time.
#pragma once

#include <vector>

#include "platform/base/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Changes.h"

namespace Tovane {

class ParticleSystem : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Draw(Painter& painter) override;

  // Starts from the beginning. Stop ends the emission and lets the particles live out their time.
  void Play();
  void Stop() { m_Emitting = false; }
  void Clear() { m_Particles.clear(); }
  void Emit(int count);

  // Whether it emits or still has particles.
  bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

  // Without emission it goes on running its time, and births nothing.
  bool EmissionEnabled() const { return m_Emission; }
  void SetEmissionEnabled(bool enabled) { Changes::Set(*this, m_Emission, enabled); }
  bool Prewarms() const { return m_Prewarm; }

  bool Loops() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }
  float Duration() const { return m_Duration; }
  float StartDelay() const { return m_Delay; }
  float LongestLifetime() const { return m_Lifetime.y; }

 private:
  struct Burst {
    void Describe(Fields& fields) { FIELDS(time, count); }
    float time = 0;
    int count = 0;
  };

  struct Particle {
    SpritePtr sprite;
    Color color;
    Affine birthplace;  // The emitter's transform at the time.
    Vec2 position, velocity;
    float size = 1, rotation = 0, spin = 0;
    float age = 0, lifetime = 0;
  };

  void Prewarm();
  void RunEmission(float seconds);
  void EmitBetween(float from, float to);
  void Move(Particle& particle, float seconds) const;
  void RemoveIfDone();
  float Within(Vec2 range) { return m_Random.Range(range.x, range.y); }
  template <class T>
  T OneOf(const std::vector<T>& choices);

  // When particles are born.
  bool m_PlayOnEnable = true, m_Loop = false, m_Prewarm = false, m_Emission = true, m_RemoveWhenDone = false;
  float m_Delay = 0, m_Duration = 1, m_Rate = 0;
  int m_Burst = 0;
  std::vector<Burst> m_Bursts;

  // How they start. A Vec2 is a range from x to y, except for the area.
  std::vector<SpritePtr> m_Sprite;
  std::vector<Color> m_Colors;
  float m_Radius = 0;
  Vec2 m_Area;
  Vec2 m_Lifetime{1, 1}, m_Speed, m_Angle{0, 360}, m_Size{1, 1}, m_Rotation, m_Spin;

  // How they go on.
  float m_Gravity = 0, m_Drag = 0;
  bool m_FaceMotion = false, m_WorldSpace = false;
  std::vector<float> m_SizeOverLife, m_AlphaOverLife;
  std::vector<Color> m_ColorOverLife;

  RandomGenerator m_Random{Random::FreshSeed()};
  std::vector<Particle> m_Particles;
  bool m_Emitting = false, m_HasPlayed = false;
  float m_Time = 0, m_Owed = 0;
};

}  // namespace Tovane

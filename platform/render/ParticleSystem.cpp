/*
 * Births, moves and draws short-lived sprites. Play resets the emission clock; then each late
 * frame moves the living particles, drops those past their lifetime, and lets RunEmission advance
 * the clock and birth new ones through EmitBetween and Emit. The time passed and the fraction of a
 * particle still owed carry over between frames. Draw changes no particle: it works out size,
 * colour and place from the particle's age and the frame it was born in.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/Changes.h"
#include "platform/scene/NodePool.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

constexpr int kMostParticles = 1000;

// The keys are spread evenly over the life.
template <class T>
T OverLife(const std::vector<T>& keys, float life, T unset) {
  if (keys.empty()) return unset;
  const float place = life * (keys.size() - 1);
  const size_t before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - before);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  FIELDS(m_PlayOnEnable, m_Loop, m_Prewarm, m_Emission, m_RemoveWhenDone, m_Delay, m_Duration, m_Rate, m_Burst,
         m_Bursts);
  FIELDS(m_Sprite, m_Colors, m_Radius, m_Area, m_Lifetime, m_Speed, m_Angle, m_Size, m_Rotation, m_Spin);
  FIELDS(m_Gravity, m_Drag, m_FaceMotion, m_WorldSpace, m_SizeOverLife, m_AlphaOverLife, m_ColorOverLife);
}

void ParticleSystem::OnEnable() {
  if (m_PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  // Without this, a node enabled again but not yet played would count as done and be released by
  // m_RemoveWhenDone.
  m_HasPlayed = false;
}

void ParticleSystem::Play() {
  m_Emitting = m_HasPlayed = true;
  // A negative time counts the delay down, since EmitBetween births nothing before 0. Particles
  // still alive from an earlier run stay.
  m_Time = -m_Delay;
  m_Owed = 0;
  if (m_Prewarm && m_Loop) Prewarm();
}

// A looping system starts as if it had already run for a whole loop, in steps of a frame.
void ParticleSystem::Prewarm() {
  constexpr float kStep = 1 / 30.0f;
  m_Time = 0;
  for (float run = 0; run < m_Duration; run += kStep) {
    // Moving comes before emission, as in OnLateFrame, so a particle is first moved in the step
    // after its birth.
    for (Particle& particle : m_Particles) Move(particle, kStep);
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    RunEmission(kStep);
  }
}

void ParticleSystem::OnLateFrame() {
  if (!m_Particles.empty() || m_Emitting) {
    const Changes::Paced paced;
    const float seconds = Clock::GameDelta();
    for (Particle& particle : m_Particles) Move(particle, seconds);
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_Emitting) RunEmission(seconds);
    Changes::Note(*this);
    // While game time stands still nothing moves, so no further frame is asked for.
    if (Clock::TimeScale() > 0) Scene::Current().WantFrame(m_Loop ? Scene::Pace::Decoration : Scene::Pace::Full);
  }
  if (m_RemoveWhenDone && m_HasPlayed) RemoveIfDone();
}

void ParticleSystem::RunEmission(float seconds) {
  EmitBetween(m_Time, m_Time + seconds);
  m_Time += seconds;

  const auto isToCome = [&](const Burst& burst) { return burst.time >= m_Time; };
  const bool hasMore = m_Loop || m_Rate > 0 || std::ranges::any_of(m_Bursts, isToCome);
  // Without a loop or a rate, emission ends once the last burst is past, even before the duration
  // is over.
  if (m_Time <= 0 || (hasMore && m_Time < m_Duration)) return;
  m_Emitting = m_Loop;
  if (!m_Loop) return;
  // The overshoot belongs to the next loop. With a duration of 1, a step from 0.98 to 1.03 wraps
  // to 0.03 and births what is due from 0 to 0.03.
  m_Time = m_Duration > 0 ? std::fmod(m_Time, m_Duration) : 0;
  EmitBetween(0, m_Time);
}

void ParticleSystem::EmitBetween(float from, float to) {
  if (!m_Emission) return;
  // The range is half open, so a burst on the border of two steps fires in the later one and not
  // twice.
  const auto isDue = [&](float time) { return from <= time && time < to; };
  if (isDue(0)) Emit(m_Burst);
  for (const Burst& burst : m_Bursts) {
    if (isDue(burst.time)) Emit(burst.count);
  }
  // Only the time between 0 and the duration counts. At a rate of 45 and steps of 1/30, 1.5 are
  // owed: one is born, 0.5 stays, and the next step births two.
  m_Owed += m_Rate * std::max(0.0f, std::min(to, m_Duration) - std::max(from, 0.0f));
  Emit(static_cast<int>(m_Owed));
  m_Owed -= std::floor(m_Owed);
}

template <class T>
T ParticleSystem::OneOf(const std::vector<T>& choices) {
  return choices.empty() ? T() : choices[m_Random.Range(0, static_cast<int>(choices.size()))];
}

void ParticleSystem::Emit(int count) {
  // Births beyond the cap are dropped, not made up for later.
  for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i) {
    Particle particle{.sprite = OneOf(m_Sprite), .color = OneOf(m_Colors), .birthplace = GetNode().LocalToWorld()};
    particle.position = m_Area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
    particle.position += m_Random.InsideUnitCircle() * m_Radius;
    const Vec2 heading = UnitVector(Within(m_Angle));
    particle.velocity = heading * Within(m_Speed);
    particle.size = Within(m_Size);
    particle.rotation = Within(m_Rotation);
    particle.spin = Within(m_Spin);
    particle.lifetime = Within(m_Lifetime);
    // Draw divides by the lifetime, so a particle without one must never get into the list.
    if (particle.lifetime > 0) m_Particles.push_back(std::move(particle));
  }
}

// Gravity pulls down the screen, however the emitter is turned.
void ParticleSystem::Move(Particle& particle, float seconds) const {
  const Affine& frame = m_WorldSpace ? particle.birthplace : GetNode().LocalToWorld();
  // Velocities are in the emitter's coordinates, so the world's down is turned into them: for an
  // emitter turned by 90 degrees it is (-1, 0). Normalizing keeps the emitter's scale out of the
  // direction.
  const Vec2 down = frame.Inverse().Direction({0, -1}).Normalized();
  // The exponential makes drag slow a particle equally over a second, whatever the frame rate.
  particle.velocity = (particle.velocity + down * (m_Gravity * seconds)) * std::exp(-m_Drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
  particle.age += seconds;
}

void ParticleSystem::RemoveIfDone() {
  // Particle systems below this node go with it, so they must have finished too.
  if (IsPlaying() || std::ranges::any_of(GetNode().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying)) {
    return;
  }
  NodePool::Release(GetNode());
}

void ParticleSystem::Draw(Painter& painter) {
  const Affine worldToLocal = GetNode().LocalToWorld().Inverse();
  for (const Particle& particle : m_Particles) {
    if (!particle.sprite) continue;
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * OverLife(m_SizeOverLife, life, 1.0f);
    const float heading = m_FaceMotion ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree : 0;

    Quad quad = QuadOf(particle.sprite, Rect::Around({}, particle.sprite->WorldSize()));
    quad.color = quad.color * particle.color * OverLife(m_ColorOverLife, life, Color());
    quad.color.a *= OverLife(m_AlphaOverLife, life, 1.0f);
    quad.transform = Affine::From(particle.position, particle.rotation + heading, {size, size});
    // Read from the right: particle to birthplace, to world, to the node's present coordinates.
    // The node's own transform then cancels out, and particles stay put when the emitter moves.
    if (m_WorldSpace) quad.transform = worldToLocal * particle.birthplace * quad.transform;
    quad.fleeting = true;
    painter.Draw(quad);
  }
}

}  // namespace Tovane

/*
 * Runs one play after another on one source. SetAudio gives a new id and starts the load; the
 * loaded clip is played with a timer for its end, and that timer reports the finish and stops a
 * clip that does not loop. Every way out goes through CleanResources, which resets the play as a
 * whole. A shared table holds the units by play id and keeps them alive meanwhile.
 */
#include "res/audio/AudioUnit.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

constexpr float kEndMarginSeconds = 0.2f;

struct PlayingUnits {
  std::map<int, std::shared_ptr<AudioUnit>> byId;
  // Counts up and is not reset here, so a stale id does not find a later play.
  int lastId = 0;
};

}  // namespace

std::shared_ptr<AudioUnit> AudioUnit::GetAudioUnitByID(int id) {
  const auto& units = Global<PlayingUnits>().byId;
  const auto unit = units.find(id);
  return unit == units.end() ? nullptr : unit->second;
}

float AudioUnit::GetAudioClipLength(const AudioClip& clip) { return clip.Length() + kEndMarginSeconds; }

int AudioUnit::SetAudio(Node& root, const std::string& name, bool loop, bool enabled) {
  // The same name changes nothing, not even the loop or the switch; an empty one is ignored
  // likewise.
  if (name.empty() || name == m_Play.name) return id();
  if (!m_Source) m_Source = &root.Add<AudioSource>();
  m_Source->SetEnabled(enabled);

  // The old loader goes last, so that a bundle which both need stays open.
  const Ref<ResLoader> oldLoader = std::exchange(m_Play.loader, nullptr);
  // Ends the former play under its old id, stop listener included, before the new id is entered.
  CleanResources();
  const int newId = ++Global<PlayingUnits>().lastId;
  Global<PlayingUnits>().byId[newId] = shared_from_this();

  const Ref<ResLoader> loader = ResLoader::Allocate("AudioUnit");
  m_Play = {.id = newId, .name = name, .isLoop = loop, .loader = loader};
  // A refused name ends the play at once, yet its id is still returned.
  if (!loader->Add2Load(name, {this, &AudioUnit::OnResLoadFinish})) Stop();
  if (oldLoader) oldLoader->Recycle2Cache();
  if (loader) loader->LoadAsync();
  return newId;
}

void AudioUnit::OnResLoadFinish(bool success, IRes& res) {
  m_Play.clip = success ? AssetCast<AudioClip>(res.asset()) : nullptr;
  if (m_Play.clip) return PlayAudioClip();
  if (success) Log::e("Asset Is Invalid AudioClip:{0}", res.name());
  Stop();
}

void AudioUnit::PlayAudioClip() {
  m_Source->SetClip(m_Play.clip);
  m_Source->SetLoop(m_Play.isLoop);
  EndAfter(GetAudioClipLength(*m_Play.clip));
  m_Source->Play();
  // A pause during loading only set the flag. It is cleared first because Pause returns early when
  // it is set; Pause then stores the whole length as the time left.
  if (std::exchange(m_Play.isPaused, false)) Pause();
}

void AudioUnit::PlayShoot() {
  if (!m_Play.clip) return;
  // The end moves to a full length from now: a 1 s clip shot again at 0.5 s ends at 1.7 s, not 1.2
  // s.
  EndAfter(GetAudioClipLength(*m_Play.clip));
  m_Source->PlayOneShot(m_Play.clip);
}

void AudioUnit::Stop() {
  // CleanResources removes the table's reference, which may be the last one.
  const std::shared_ptr<AudioUnit> keptAlive = shared_from_this();
  CleanResources();
  // A unit that the pool refuses is dropped, so its source must leave the node with it.
  if (m_UsedCache && !ObjectPool<AudioUnit>::S().Recycle(keptAlive) && m_Source) m_Source->Destroy();
}

void AudioUnit::Pause() {
  if (std::exchange(m_Play.isPaused, true)) return;
  // A 3 s clip is timed for 3.2 s; paused after 1.2 s, it keeps 2 s for Resume. Before the clip is
  // loaded there is no timer and nothing to keep.
  if (m_Play.timer > 0) m_Play.leftDelayTime = static_cast<float>(m_Play.endsAt - Clock::RealTime());
  CancelTimer();
  m_Source->Pause();
}

void AudioUnit::Resume() {
  if (!std::exchange(m_Play.isPaused, false)) return;
  if (const auto left = std::exchange(m_Play.leftDelayTime, std::nullopt)) EndAfter(*left);
  m_Source->UnPause();
}

void AudioUnit::EndAfter(float seconds) {
  CancelTimer();
  m_Play.endsAt = Clock::RealTime() + seconds;
  m_Play.timer = Timer::S().Post2Really({this, &AudioUnit::OnSoundPlayFinish}, seconds);
}

void AudioUnit::CancelTimer() {
  if (Timer* timer = Timer::Existing(); timer && m_Play.timer > 0) timer->Cancel(m_Play.timer);
  m_Play.timer = 0;
}

// The listeners may stop this unit or give it another clip.
void AudioUnit::OnSoundPlayFinish() {
  const std::shared_ptr<AudioUnit> keptAlive = shared_from_this();
  m_Play.timer = 0;
  ++m_Play.count;
  // Set before the listeners run, so that a Stop from one of them cancels this timer too.
  if (m_Play.isLoop) EndAfter(GetAudioClipLength(*m_Play.clip));

  // A copy, because a listener may replace m_Play while its own callback is running.
  const Play ended = m_Play;
  Guarded([&] {
    ended.onFinish(ended.id);
    if (ended.customEventID > 0) EventSystem::S().Send(ended.customEventID, {this});
  });
  // A different id means that a listener has stopped this play or begun another, which must go on.
  if (!ended.isLoop && id() == ended.id) Stop();
}

void AudioUnit::CleanResources() {
  // First, while the id is still in the table and the name is still set. Taking the listener out
  // means that it runs once at most.
  std::exchange(m_Play.onStop, nullptr)(id());
  Global<PlayingUnits>().byId.erase(id());
  CancelTimer();
  if (m_Source) {
    m_Source->Stop();
    // A source left paused or with a changed volume or pitch would pass that on to the next clip.
    m_Source->UnPause();
    m_Source->SetClip(nullptr);
    m_Source->SetVolume(1);
    m_Source->SetPitch(1);
  }
  if (const Ref<ResLoader> loader = std::exchange(m_Play, {}).loader) loader->Recycle2Cache();
}

}  // namespace Tovane

/*
 * Turns requests by name into play ids, each standing for one run of an AudioUnit. Music has a
 * single unit that is kept for good; each sound takes one from the pool, which gets it back when
 * it stops. Later calls find the unit by its id, so an id that has ended is simply not found.
 * Sounds limited to one unit per name are also kept in a map, which a stop listener clears.
 */
#include "res/audio/AudioMgr.h"

#include "core/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "res/audio/AudioUnit.h"

namespace Tovane {
namespace {

constexpr int kMaxCacheSoundCount = 5;

template <class... Params>
bool WithUnit(int id, void (AudioUnit::*operation)(Params...), Params... params) {
  // The shared pointer keeps the unit alive while the operation runs, even if that is a Stop. The
  // result tells whether the id was found, not what the operation did.
  const std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (unit) (*unit.*operation)(params...);
  return unit != nullptr;
}

}  // namespace

void AudioMgr::OnSingletonInit() {
  m_IsSoundEnable = KeyValueStore::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
  m_IsMusicEnable = KeyValueStore::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
  // The pool is set up before the first unit is taken from it.
  ObjectPool<AudioUnit>::S().Init(kMaxCacheSoundCount, 1);
  m_MainUnit = AudioUnit::Allocate();
  // Stopping the music must not hand this unit to the pool, where a sound could take it.
  m_MainUnit->SetUsedCache(false);
}

void AudioMgr::SetIsSoundEnable(bool enabled) {
  if (std::exchange(m_IsSoundEnable, enabled) == enabled) return;
  KeyValueStore::SetInt(SOUND_STATE_RECORD_KEY, enabled);
  for (AudioSource* source : GetNode().GetAll<AudioSource>()) {
    // The music's source sits on the same node and follows the other switch.
    if (source != m_MainUnit->audioSource()) source->SetEnabled(enabled);
  }
}

void AudioMgr::SetIsMusicEnable(bool enabled) {
  if (std::exchange(m_IsMusicEnable, enabled) == enabled) return;
  KeyValueStore::SetInt(MUSIC_STATE_RECORD_KEY, enabled);
  // There is no source until the first music is set.
  if (AudioSource* source = m_MainUnit->audioSource()) source->SetEnabled(enabled);
}

void AudioMgr::SetMaxPlaySoundCount(int count) {
  if (std::exchange(m_MaxPlaySoundCount, count) != count) ObjectPool<AudioUnit>::S().SetMaxCreateCount(count);
}

int AudioMgr::PlayBg(const std::string& name, bool loop, Listener callback, int customEventID) {
  return Play(*m_MainUnit, name, loop, m_IsMusicEnable, std::move(callback), customEventID);
}

int AudioMgr::PlaySound(const std::string& name, bool loop, Listener callback, int customEventID) {
  const std::shared_ptr<AudioUnit> unit = name.empty() ? nullptr : AudioUnit::Allocate();
  return unit ? Play(*unit, name, loop, m_IsSoundEnable, std::move(callback), customEventID) : -1;
}

int AudioMgr::Play(AudioUnit& unit, const std::string& name, bool loop, bool enabled, Listener callback,
                   int customEventID) {
  const int id = unit.SetAudio(GetNode(), name, loop, enabled);
  // The listener comes after SetAudio, which wipes all that belonged to the former play. If the
  // new play has ended already, its id is not found and the event id is left alone too. For music
  // that is playing already, the id stays and the new listener replaces the old.
  if (SetOnFinishListener(id, std::move(callback))) unit.SetCustomEventID(customEventID);
  return id;
}

int AudioMgr::PlaySoundShoot(const std::string& name) {
  const auto playing = m_SingletonSoundMap.find(name);
  if (playing == m_SingletonSoundMap.end()) return PlaySoundSingleton(name, false);
  WithUnit(playing->second, &AudioUnit::PlayShoot);
  return playing->second;
}

int AudioMgr::PlaySoundSingleton(const std::string& name, bool replace) {
  if (const auto playing = m_SingletonSoundMap.find(name); playing != m_SingletonSoundMap.end()) {
    if (!replace) return -1;
    // Stopping runs OnSingletonSoundStop, which erases the entry; the iterator is not to be used
    // after this.
    Stop(playing->second);
  }
  const int id = PlaySound(name);
  const Listener onStop{this, &AudioMgr::OnSingletonSoundStop};
  // An id that has ended already stays out of the map, since no stop would come to remove it.
  if (WithUnit(id, &AudioUnit::SetOnStopListener, onStop)) m_SingletonSoundMap[name] = id;
  return id;
}

void AudioMgr::OnSingletonSoundStop(int id) {
  const std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (!unit) return Log::e("WTF! Not Impossible.");
  // CleanResources calls the stop listener before it forgets the id and the name, so both can
  // still be read here.
  m_SingletonSoundMap.erase(unit->audioName());
}

int AudioMgr::GetBGID() const { return m_MainUnit->id(); }

bool AudioMgr::Stop(int id) { return WithUnit(id, &AudioUnit::Stop); }
bool AudioMgr::Pause(int id) { return WithUnit(id, &AudioUnit::Pause); }
bool AudioMgr::Resume(int id) { return WithUnit(id, &AudioUnit::Resume); }
bool AudioMgr::SetVolume(int id, float volume) { return WithUnit(id, &AudioUnit::SetVolume, volume); }
bool AudioMgr::SetPitch(int id, float pitch) { return WithUnit(id, &AudioUnit::SetPitch, pitch); }

bool AudioMgr::SetOnFinishListener(int id, Listener listener) {
  return WithUnit(id, &AudioUnit::SetOnFinishListener, std::move(listener));
}

}  // namespace Tovane

// Plays the music and the sound effects by name, and keeps the player's two switches. What is switched off stays silent
// but still reports its end.
#pragma once

#include <map>

#include "core/singleton/TTetherSingleton.h"

namespace Tovane {

class AudioUnit;

class AudioMgr : public TTetherSingleton<AudioMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/AudioMgr"};
  static constexpr char SOUND_STATE_RECORD_KEY[] = "sound_state_key_1087";
  static constexpr char MUSIC_STATE_RECORD_KEY[] = "music_state_key_1088";

  using AudioUnit = Tovane::AudioUnit;
  using Listener = Callback<void(int playId)>;

  void OnSingletonInit() override;

  bool isSoundEnable() const { return m_IsSoundEnable; }
  void SetIsSoundEnable(bool enabled);
  bool isMusicEnable() const { return m_IsMusicEnable; }
  void SetIsMusicEnable(bool enabled);

  // How many sounds can play at once; there is no limit until it is set.
  int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
  void SetMaxPlaySoundCount(int count);

  // Each gives a play id, or -1. At each end of the clip the callback runs and an event id above 0 is sent.
  int PlayBg(const std::string& name, bool loop = true, Listener callback = nullptr, int customEventID = -1);
  int PlaySound(const std::string& name, bool loop = false, Listener callback = nullptr, int customEventID = -1);

  // One unit for each name. When it plays already, the first adds the clip on top; the second refuses or replaces it.
  int PlaySoundShoot(const std::string& name);
  int PlaySoundSingleton(const std::string& name, bool replace);

  int GetBGID() const;

  // False for an id that has ended.
  bool Stop(int id);
  bool Pause(int id);
  bool Resume(int id);
  bool SetVolume(int id, float volume);
  bool SetPitch(int id, float pitch);
  bool SetOnFinishListener(int id, Listener listener);

 private:
  int Play(AudioUnit& unit, const std::string& name, bool loop, bool enabled, Listener callback, int customEventID);
  void OnSingletonSoundStop(int id);

  std::shared_ptr<AudioUnit> m_MainUnit;
  std::map<std::string, int> m_SingletonSoundMap;  // Play ids by clip name.
  int m_MaxPlaySoundCount = -1;
  bool m_IsSoundEnable = true;
  bool m_IsMusicEnable = true;
};

}  // namespace Tovane

// One clip at a time, for AudioMgr: it loads the clip, plays it on a source of its own and times its end.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class AudioUnit : public Object, public ICacheAble, public std::enable_shared_from_this<AudioUnit> {
 public:
  using Listener = Callback<void(int playId)>;

  static std::shared_ptr<AudioUnit> Allocate() { return ObjectPool<AudioUnit>::S().Allocate(); }
  static std::shared_ptr<AudioUnit> GetAudioUnitByID(int id);

  // With a margin, so that no clip is cut short.
  static float GetAudioClipLength(const AudioClip& clip);

  // Gives the play id, which has ended already when there is no such clip. The clip that is playing just goes on.
  int SetAudio(Node& root, const std::string& name, bool loop, bool enabled);

  // Plays the clip once more, on top.
  void PlayShoot();
  void Stop();
  void Pause();
  void Resume();
  void SetVolume(float volume) { m_Source->SetVolume(volume); }
  void SetPitch(float pitch) { m_Source->SetPitch(pitch); }

  void SetOnFinishListener(Listener listener) { m_Play.onFinish = std::move(listener); }
  void SetOnStopListener(Listener listener) { m_Play.onStop = std::move(listener); }

  int id() const { return m_Play.id; }
  const std::string& audioName() const { return m_Play.name; }
  int playCount() const { return m_Play.count; }
  int customEventID() const { return m_Play.customEventID; }
  void SetCustomEventID(int eventID) { m_Play.customEventID = eventID; }
  AudioSource* audioSource() const { return m_Source.Get(); }

  // Whether it goes back to the pool when it ends.
  bool usedCache() const { return m_UsedCache; }
  void SetUsedCache(bool used) { m_UsedCache = used; }

  void OnCacheReset() override { CleanResources(); }

 private:
  // All that belongs to one play id.
  struct Play {
    int id = -1;
    std::string name;
    bool isLoop = false;
    Ref<ResLoader> loader;
    AudioClipPtr clip;
    Listener onFinish, onStop;
    int customEventID = -1;
    int count = 0;
    int timer = 0;
    double endsAt = 0;
    bool isPaused = false;
    std::optional<float> leftDelayTime;
  };

  void OnResLoadFinish(bool success, IRes& res);
  void PlayAudioClip();
  void EndAfter(float seconds);
  void OnSoundPlayFinish();
  void CancelTimer();
  void CleanResources();

  Play m_Play;
  Ref<AudioSource> m_Source;
  bool m_UsedCache = true;
};

}  // namespace Tovane

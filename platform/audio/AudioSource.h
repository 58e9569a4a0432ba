// Plays one clip, and one-shots on top of it. Enabling a source that holds a clip starts it; disabling silences it.
#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Behaviour.h"

namespace Tovane {

class AudioSource : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { Play(); }
  void OnDisable() override { Stop(); }

  const AudioClipPtr& Clip() const { return m_Clip; }
  // Ends the old clip without starting the new one.
  void SetClip(AudioClipPtr clip);

  bool Loop() const { return m_Controls.loop; }
  void SetLoop(bool loop) { Adjust(m_Controls.loop, loop); }
  float Volume() const { return m_Controls.volume; }
  void SetVolume(float volume) { Adjust(m_Controls.volume, Clamp01(volume)); }
  float Pitch() const { return m_Controls.pitch; }
  void SetPitch(float pitch) { Adjust(m_Controls.pitch, pitch); }

  // From the clip's start. A disabled source plays nothing.
  void Play();
  void PlayOneShot(AudioClipPtr clip) { Start(std::move(clip), true); }
  void Stop() { Mixer::S().Stop(this, true); }
  void Pause() { Adjust(m_Controls.paused, true); }
  void UnPause() { Adjust(m_Controls.paused, false); }
  bool IsPlaying() const { return Mixer::S().IsSounding(this); }

 private:
  void Start(AudioClipPtr clip, bool oneShot);
  Mixer::Controls PlayableControls() const;

  template <class T>
  void Adjust(T& control, T value) {
    control = value;
    Mixer::S().Adjust(this, PlayableControls());
  }

  AudioClipPtr m_Clip;
  Mixer::Controls m_Controls;
};

}  // namespace Tovane

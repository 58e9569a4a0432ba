// Adds up whatever is playing. With a sound device the device's thread draws the samples; without one the voices run
// silently by the clock, so the game behaves the same.
#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Global.h"
#include "platform/base/Signal.h"

namespace Tovane {

class Mixer : public Object {
 public:
  static constexpr int kSampleRate = 44100;

  // How an owner's voices sound.
  struct Controls {
    float volume = 1, pitch = 1;
    bool loop = false, paused = false;
  };

  static Mixer& S() { return Global<Mixer>(); }

  Mixer();
  ~Mixer() override { CloseDevice(); }

  // For the desktop backend. Without a device it logs a line and the game stays silent.
  void OpenDevice();

  // The names of the clips that sound now, oldest first.
  std::vector<std::string> Playing() const;

  // The next samples, in mono.
  void Mix(std::span<float> samples);

  Signal<const AudioClip&> started;

 private:
  friend class AudioSource;

  struct Voice {
    const void* owner;
    AudioClipPtr clip;
    Controls controls;
    bool oneShot;
    double position = 0;  // In the clip's samples.

    bool Ended() const { return position >= static_cast<double>(clip->Samples().size()); }
    bool Sounds() const { return !controls.paused && !Ended(); }
    bool Loops() const { return controls.loop && !oneShot; }
    float Sample() const;
    void Advance(double seconds);
  };

  void Start(Voice voice);
  void Adjust(const void* owner, const Controls& controls);
  void Stop(const void* owner, bool oneShotsToo);
  bool IsSounding(const void* owner) const;

  void OnFrame();
  void CloseDevice();

  mutable std::mutex m_Lock;
  std::vector<Voice> m_Voices;
  unsigned m_Device = 0;
};

}  // namespace Tovane

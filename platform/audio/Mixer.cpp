/*
 * Adds up the playing voices into the sample buffer that SDL asks for on its own thread. The
 * game's side starts, adjusts and stops voices by owner, and m_Lock guards the list between the
 * two. Once a frame, ended voices are removed. Without a device the same frame step moves the
 * voices on, so sounds still run their course in silence.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

constexpr int kSamplesPerBuffer = 512;  // 12 ms, so that a sound keeps up with its picture.
constexpr float kFullScale = 32768;

void FillBuffer(void* mixer, Uint8* bytes, int size) {
  // SDL gives the size in bytes: 2048 bytes are 512 samples.
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

float Mixer::Voice::Sample() const {
  const std::vector<int16_t>& samples = clip->Samples();
  const auto index = static_cast<size_t>(position);
  // The position falls between two samples: at 2.25, with samples 1000 and 2000 at 2 and 3, the
  // value is 1250. After the last sample comes the first one if the voice loops, else silence.
  const float next = index + 1 < samples.size() ? samples[index + 1] : Loops() ? samples[0] : 0;
  const auto between = static_cast<float>(position - static_cast<double>(index));
  return Lerp<float>(samples[index], next, between) / kFullScale * controls.volume;
}

void Mixer::Voice::Advance(double seconds) {
  position += seconds * clip->SampleRate() * controls.pitch;
  // Keeps the overshoot, so that a loop has no jump: 1000.5 in a clip of 1000 samples becomes 0.5.
  // A step longer than the whole clip wraps as well.
  if (Loops() && Ended()) position = std::fmod(position, static_cast<double>(clip->Samples().size()));
}

Mixer::Mixer() {
  Scene::Current().frameBegins.Add({this, &Mixer::OnFrame});
  Scene::Current().stopping.Add({this, &Mixer::CloseDevice});
}

void Mixer::OpenDevice() {
  if (m_Device != 0) return;
  const SDL_AudioSpec wanted{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kSamplesPerBuffer,
                             .callback = &FillBuffer,
                             .userdata = this};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (m_Device == 0) return PlatformLog::Info(std::string("Playing without sound: ") + SDL_GetError());
  // SDL opens a device paused; from here on its thread calls FillBuffer.
  SDL_PauseAudioDevice(m_Device, 0);
}

void Mixer::CloseDevice() {
  if (m_Device == 0) return;
  // Closing waits for a running callback, which may itself be waiting for m_Lock, so this must not
  // be called with the lock held.
  SDL_CloseAudioDevice(std::exchange(m_Device, 0));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> Mixer::Playing() const {
  const std::lock_guard lock(m_Lock);
  std::vector<std::string> names;
  for (const Voice& voice : m_Voices) {
    if (voice.Sounds()) names.push_back(voice.clip->Name());
  }
  return names;
}

void Mixer::Mix(std::span<float> samples) {
  // Voices are added onto the buffer, so it has to start out silent.
  std::ranges::fill(samples, 0.0f);
  const std::lock_guard lock(m_Lock);
  for (Voice& voice : m_Voices) {
    for (size_t i = 0; i < samples.size() && voice.Sounds(); ++i) {
      samples[i] += voice.Sample();
      voice.Advance(1.0 / kSampleRate);
    }
  }
  // Voices together may pass full scale: 0.8 and 0.7 add up to 1.5, which is cut to 1.
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::Start(Voice voice) {
  // Called before the lock is taken, so that a listener may itself call the mixer, and before the
  // voice is moved away.
  started.CallGuarded(*voice.clip);
  const std::lock_guard lock(m_Lock);
  m_Voices.push_back(std::move(voice));
}

void Mixer::Adjust(const void* owner, const Controls& controls) {
  const std::lock_guard lock(m_Lock);
  for (Voice& voice : m_Voices) {
    if (voice.owner == owner) voice.controls = controls;
  }
}

void Mixer::Stop(const void* owner, bool oneShotsToo) {
  const std::lock_guard lock(m_Lock);
  // The owner's address is only compared, never followed.
  std::erase_if(m_Voices, [&](const Voice& voice) { return voice.owner == owner && (oneShotsToo || !voice.oneShot); });
}

bool Mixer::IsSounding(const void* owner) const {
  const std::lock_guard lock(m_Lock);
  return std::ranges::any_of(m_Voices, [&](const Voice& voice) { return voice.owner == owner && voice.Sounds(); });
}

// Ended voices go here, so that the device's thread never frees a clip.
void Mixer::OnFrame() {
  const std::lock_guard lock(m_Lock);
  for (Voice& voice : m_Voices) {
    if (m_Device == 0 && voice.Sounds()) voice.Advance(Clock::RealDelta());
  }
  std::erase_if(m_Voices, std::mem_fn(&Voice::Ended));
}

}  // namespace Tovane

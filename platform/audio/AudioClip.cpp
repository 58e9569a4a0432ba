/*
 * Decodes a .wav file through SDL and converts it to 16-bit mono in place, inside the sample
 * vector, leaving the rate as it was.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include "platform/base/Value.h"

namespace Tovane {
namespace {

[[noreturn]] void Refuse() { throw DataError(std::string("not a sound: ") + SDL_GetError()); }

}  // namespace

AudioClip::AudioClip(std::string_view wavBytes) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  SDL_RWops* file = SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size()));
  if (!SDL_LoadWAV_RW(file, /*freesrc=*/1, &format, &bytes, &size)) Refuse();
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, &SDL_FreeWAV);
  m_SampleRate = format.freq;

  SDL_AudioCVT toMono;
  if (SDL_BuildAudioCVT(&toMono, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, format.freq) < 0)
    Refuse();
  // SDL needs room for len_mult times the input while it converts. Adding 1 rounds an odd byte
  // count up: 1001 bytes take 501 samples.
  m_Samples.resize((static_cast<size_t>(size) * toMono.len_mult + 1) / sizeof(int16_t));
  toMono.buf = reinterpret_cast<Uint8*>(m_Samples.data());
  toMono.len = static_cast<int>(size);
  std::copy_n(bytes, size, toMono.buf);
  if (size == 0 || SDL_ConvertAudio(&toMono) != 0) Refuse();
  // Cuts the working room down to the result: 4000 bytes of 16-bit stereo become 2000 bytes, or
  // 1000 samples.
  m_Samples.resize(toMono.len_cvt / sizeof(int16_t));
  m_Samples.shrink_to_fit();
}

}  // namespace Tovane

/*
 * Renders a folder of scores to samples and wraps them as WAV files. instruments.txt is parsed
 * first, as ParseScore needs its instruments. Writing starts after the whole folder has rendered,
 * so a score that throws leaves the output as it was.
 */
#include "tools/synth/Export.h"

#include <fstream>
#include <iterator>

#include "tools/synth/Render.h"

namespace Brindlecote::Synth {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing before the test brings out a write error that would otherwise wait for the destructor
  // and be lost.
  if (!(file << bytes << std::flush)) throw std::runtime_error(path.string() + ": cannot be written");
}

// Puts the lowest byte first: 300 in two bytes becomes 2C 01. Higher bytes are dropped, so a
// negative number cast to size_t comes out in two's complement.
std::string LittleEndian(size_t value, int byteCount) {
  std::string bytes;
  for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// RIFF wants a padding byte after an odd body; the bodies built here have even lengths, so none is
// written.
std::string Chunk(const std::string& tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

}  // namespace

std::map<fs::path, Samples> RenderFolder(const fs::path& folder) {
  const fs::path instrumentsFile = folder / "instruments.txt";
  const Instruments instruments = ParseInstruments(SplitLines(instrumentsFile.string(), ReadFile(instrumentsFile)));
  std::map<fs::path, Samples> sounds;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() != ".score") continue;
    const Score score = ParseScore(file.string(), ReadFile(file), instruments);
    const fs::path bundle = score.loops ? "bundles/music" : "bundles/sounds";
    sounds[bundle / file.filename().replace_extension(".wav")] = Render(score);
  }
  return sounds;
}

std::string EncodeWav(const Samples& samples) {
  constexpr size_t kPcmFormat = 1;
  constexpr size_t kChannels = 1;
  constexpr int kSampleBytes = 2;
  constexpr float kFullScale = 32767;
  const std::string format = LittleEndian(kPcmFormat, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
                             LittleEndian(8 * kSampleBytes, 2);
  std::string data;
  for (const float sample : samples) {
    // At -0.5 this is -16383.5, rounded to -16384 and stored as 00 C0. A sample well beyond 1
    // would wrap round rather than clip, but Render refuses peaks above -3 dB.
    data += LittleEndian(static_cast<size_t>(std::lround(sample * kFullScale)), kSampleBytes);
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void Export(const fs::path& folder, const fs::path& output) {
  for (const auto& [path, samples] : RenderFolder(folder)) WriteFile(output / path, EncodeWav(samples));
}

}  // namespace Brindlecote::Synth

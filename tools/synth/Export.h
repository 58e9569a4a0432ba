// Turns the folder of scores into the game's sound files.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/synth/Samples.h"

namespace Brindlecote::Synth {

// Every NAME.score in `folder`, played on its instruments.txt, by the path of its file: bundles/music/NAME.wav for a
// loop and bundles/sounds/NAME.wav for an effect.
std::map<std::filesystem::path, Samples> RenderFolder(const std::filesystem::path& folder);

// A WAV file of 16-bit samples.
std::string EncodeWav(const Samples& samples);

// Writes the sounds of `folder` under `output`.
void Export(const std::filesystem::path& folder, const std::filesystem::path& output);

}  // namespace Brindlecote::Synth

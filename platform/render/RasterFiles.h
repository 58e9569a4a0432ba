// The pixels of the pictures that a start shows first, kept on disk at the sizes they were drawn at, so that the next
// start shows them without drawing them. A file holds one picture at one size and names the package and the picture's
// content it was drawn from; one that is damaged, of another size, or from another package or content is drawn again
// and replaced, never trusted. Each picture is written at most once a run, so a window being resized leaves the disk
// alone. Open, Keep and Through belong to the main thread; the drawings they give may run on any.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/Picture.h"

namespace Tovane::RasterFiles {

// From here on the pictures kept are read from and written to that folder, made when missing. Until then nothing is
// kept. Waits for the files still being written into the folder before.
void Open(std::string folder, uint64_t packageDigest);

// By the picture's asset path. Only those named are kept.
void Keep(const std::string& path);
bool Keeps(const std::string& path);

// `draw` as it would run, but reading the picture's pixels from its file when that holds them, and writing the file
// when it did not.
Picture::Drawing Through(const std::string& path, uint64_t fingerprint, const Rect& part, int width, int height,
                         Picture::Drawing draw);

// Whether the picture's file holds it at that size, by what the file says of itself.
bool Holds(const std::string& path, uint64_t fingerprint, const Rect& part, int width, int height);

// The file that holds that picture.
std::string FileOf(const std::string& path);

}  // namespace Tovane::RasterFiles

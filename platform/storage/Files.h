// Whole files. Any thread may call these; each throws FileError, which names the path and the reason.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tovane {

struct FileError : std::runtime_error {
  using runtime_error::runtime_error;
};

namespace Files {

// True for a file, false for a folder. Never throws.
bool Exists(const std::string& path);

inline constexpr size_t kAnySize = SIZE_MAX;

// Nothing when there is no such file. Only a regular file is read, so a pipe or a device in its place never blocks or
// floods the caller: anything else, and a file larger than `largest`, is a FileError.
std::optional<std::string> Read(const std::string& path, size_t largest = kAnySize);

// Whoever can read what the game keeps for its player. The player's own files are the owner's only.
enum class Readers { Anyone, OwnerOnly };

// Whatever happens meanwhile, the path holds either all of its old content or all of the new. Its folder must exist.
void Replace(const std::string& path, std::string_view bytes, Readers readers = Readers::OwnerOnly);

// Moves a whole file into the place of whatever `to` held, in one step. Both lie on one disk.
void Move(const std::string& from, const std::string& to);

// Creates the file when it is missing, for its owner only.
void Append(const std::string& path, std::string_view bytes);

// With its parents. One that exists is fine.
void MakeFolder(const std::string& path);

// Throws FileError when the path is there and is not a regular file (or a link to one).
void CheckRegular(const std::string& path);

}  // namespace Files
}  // namespace Tovane

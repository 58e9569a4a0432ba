// Whole files. Any thread may call these; each throws FileError, which names the path and the reason.
#pragma once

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

// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);

enum class Readers { Anyone, OwnerOnly };

// Whatever happens meanwhile, the path holds either all of its old content or all of the new. Its folder must exist.
void Replace(const std::string& path, std::string_view bytes, Readers readers = Readers::Anyone);

// Moves a whole file into the place of whatever `to` held, in one step. Both lie on one disk.
void Move(const std::string& from, const std::string& to);

// Creates the file when it is missing.
void Append(const std::string& path, std::string_view bytes);

// With its parents. One that exists is fine.
void MakeFolder(const std::string& path);

}  // namespace Files
}  // namespace Tovane

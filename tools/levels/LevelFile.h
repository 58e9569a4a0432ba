// The text files that hold levels and sketches. An entry is a `[name]` line, then its drawing and its `key: value`
// lines; `//` starts a comment line.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string_view>

#include "tools/levels/Drawing.h"

namespace Brindlecote::Levels {

struct Entry {
  std::string name;
  std::string place;  // "file:line"
  Drawing drawing;
  std::map<std::string, std::string> fields;

  // Empty when the entry has no such line.
  std::string Field(const std::string& key) const;
};

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

// Throws SourceError if the drawing is no board of that puzzle.
template <class Rules>
Rules ReadRules(const Entry& level) {
  try {
    return Rules(level.drawing);
  } catch (const std::invalid_argument& error) {
    throw SourceError(level.place, error.what());
  }
}

std::vector<Entry> ParseEntries(const std::string& text, const std::string& fileName);

// All of the file's entries, or only the one named.
std::vector<Entry> ReadEntries(const std::filesystem::path& file, const std::string& only = "");

// Reads entries that must be named [1], [2], [3]…, counting on from those already in `levels`.
void AppendNumbered(std::vector<Entry>& levels, const std::filesystem::path& file);

std::string FormatEntry(const Entry& entry);

std::string ReadFile(const std::filesystem::path& file);

// Makes the file's folder if need be.
void WriteFile(const std::filesystem::path& file, std::string_view text);

}  // namespace Brindlecote::Levels

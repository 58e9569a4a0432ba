/*
 * Turns the text of level files into entries and back. ParseEntries goes line by line: a `[name]`
 * line opens an entry, and AddLine sorts each later line into the fields or the drawing of the
 * newest one. Mistakes are thrown as SourceError with the file and usually the line, so reading
 * stops at the first.
 */
#include "tools/levels/LevelFile.h"

#include <fstream>
#include <sstream>

namespace Brindlecote::Levels {
namespace {

constexpr std::string_view kFieldSeparator = ": ";

void AddLine(Entry& entry, const std::string& line, const std::string& place) {
  // The separator decides before the row length does, so no drawing row may contain a colon
  // followed by a space. The first separator splits the line, and a value may hold more of them.
  if (const size_t split = line.find(kFieldSeparator); split != line.npos) {
    const std::string key = line.substr(0, split);
    // `emplace` keeps the old value and returns false when the key is already there.
    if (!entry.fields.emplace(key, line.substr(split + kFieldSeparator.size())).second) {
      throw SourceError(place, "a second '" + key + "' line");
    }
  } else if (entry.drawing.empty() || line.size() == entry.drawing.front().size()) {
    entry.drawing.push_back(line);
  } else {
    throw SourceError(place, "this row is not as long as the first");
  }
}

}  // namespace

std::string Entry::Field(const std::string& key) const {
  const auto found = fields.find(key);
  return found == fields.end() ? "" : found->second;
}

std::vector<Entry> ParseEntries(const std::string& text, const std::string& fileName) {
  std::vector<Entry> entries;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string place = fileName + ":" + std::to_string(++number);
    // Drops trailing spaces and the carriage return of Windows line endings. For a line of nothing
    // else the search gives npos, and npos + 1 wraps to 0, so the whole line goes.
    line.erase(line.find_last_not_of(" \r") + 1);
    if (line.empty() || line.starts_with("//")) continue;
    if (line.starts_with('[') && line.ends_with(']')) {
      // The entry keeps the place of its `[name]` line, which later complaints about the whole
      // level point to.
      entries.push_back({line.substr(1, line.size() - 2), place});
    } else if (entries.empty()) {
      throw SourceError(place, "expected a [name] line");
    } else {
      AddLine(entries.back(), line, place);
    }
  }
  return entries;
}

std::vector<Entry> ReadEntries(const std::filesystem::path& file, const std::string& only) {
  std::vector<Entry> entries = ParseEntries(ReadFile(file), file.string());
  if (only.empty()) return entries;
  std::erase_if(entries, [&](const Entry& entry) { return entry.name != only; });
  if (entries.empty()) throw SourceError(file.string(), "has no [" + only + "]");
  return entries;
}

void AppendNumbered(std::vector<Entry>& levels, const std::filesystem::path& file) {
  for (const Entry& level : ReadEntries(file)) {
    // With 5 levels already read, the next entry must be [6]. Levels added before a mismatch stay
    // in the list.
    const std::string number = std::to_string(levels.size() + 1);
    if (level.name != number) throw SourceError(level.place, "expected [" + number + "]");
    levels.push_back(level);
  }
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw SourceError(file.string(), "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FormatEntry(const Entry& entry) {
  std::string text = "[" + entry.name + "]\n";
  for (const std::string& row : entry.drawing) text += row + "\n";
  // Fields come out sorted by key, as the map holds them, and not in the order they were read;
  // comment lines are gone by then.
  for (const auto& [key, value] : entry.fields) text += key + std::string(kFieldSeparator) + value + "\n";
  return text;
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing before the test brings out errors, such as a full disk, that would otherwise pass
  // unseen when the stream closes.
  if (!(out << text).flush()) throw SourceError(file.string(), "cannot be written");
}

}  // namespace Brindlecote::Levels

/*
 * Loads the art descriptions into sections sorted by kind and name. Text files are read line by
 * line and finished SVG pictures are wrapped as parts, but both enter through Open, which refuses
 * unknown kinds and repeated names. Each line keeps its place, so that a later error can point at
 * its source.
 */
#include "tools/art/Sketchbook.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace Art {
namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

Sketchbook Sketchbook::Load(const std::filesystem::path& folder) {
  using Files = std::filesystem::recursive_directory_iterator;
  Sketchbook book;
  // The set sorts the paths, as a directory is listed in no fixed order; which of two sections
  // with the same name is blamed thus stays the same.
  for (const std::filesystem::path& path : std::set<std::filesystem::path>(Files(folder), Files())) {
    if (path.extension() == ".art") book.Read(path.string(), Contents(path));
  }
  for (const char* pictures : {"Board", "Fx"}) book.Borrow(folder / "../resources/Sprites" / pictures);
  return book;
}

void Sketchbook::Borrow(const std::filesystem::path& folder) {
  for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
    const std::string svg = Contents(path);
    // Written as a heading so that Open checks it like any other; a space in the file name would
    // make a third word and throw.
    const Line heading{path.string() + ":1", "part " + (folder.filename() / path.stem()).string()};
    const auto half = [&](const std::string& attribute) {
      // The space in front keeps "width" from matching inside "stroke-width".
      const size_t start = svg.find('"', svg.find(" " + attribute + "=")) + 1;
      return ToNumber(svg.substr(start, svg.find('"', start) - start), heading) / 2;
    };
    // The first '>' is taken as the end of the svg tag, so the file must begin with that tag.
    const size_t inside = svg.find('>') + 1;
    const std::string shapes = svg.substr(inside, svg.rfind("</svg>") - inside);
    const std::string centred =
        fmt::format("<g transform=\"translate({} {})\">{}</g>", -half("width"), -half("height"), shapes);
    Open(heading).lines.push_back({heading.place, centred});
  }
}

void Sketchbook::Read(const std::string& fileName, const std::string& text) {
  std::istringstream stream(text);
  // Stays valid while sections are added, as a map does not move its entries.
  Section* section = nullptr;
  int number = 0;
  for (std::string raw; std::getline(stream, raw);) {
    ++number;
    const size_t indent = raw.find_first_not_of(' ');
    // Skipped lines are already counted, so places match the file. Only spaces indent: a line
    // starting with a tab is taken as a heading.
    if (indent == std::string::npos || raw[indent] == '#') continue;
    const Line line{fileName + ":" + std::to_string(number), raw.substr(indent)};
    if (indent == 0) {
      section = &Open(line);
    } else if (section) {
      section->lines.push_back(line);
    } else {
      throw SourceError(line, "this line belongs to no section");
    }
  }
}

Section& Sketchbook::Open(const Line& heading) {
  const std::vector<std::string> words = Words(heading.text);
  // The kind is checked first because the [] below would quietly create a new one.
  if (words.size() != 2 || !m_Kinds.contains(words[0])) throw SourceError(heading, "expected a kind and a name");
  const auto [entry, isNew] = m_Kinds[words[0]].emplace(words[1], Section{heading, words[1]});
  if (!isNew) throw SourceError(heading, heading.text + " is already at " + entry->second.heading.place);
  return entry->second;
}

const Section& Sketchbook::Get(const std::string& kind, const std::string& name, const Line& asker) const {
  const auto found = All(kind).find(name);
  if (found == All(kind).end()) throw SourceError(asker, "there is no " + kind + " " + name);
  return found->second;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

double ToNumber(std::string_view word, const Line& line) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be used up: "12" passes, "12px" throws.
  if (error != std::errc() || end != word.end()) throw SourceError(line, std::string(word) + " is not a number");
  return number;
}

}  // namespace Art

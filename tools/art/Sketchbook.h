// The descriptions in data/art: files of sections, each a "kind name" heading over indented lines.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Art {

struct Line {
  std::string place;  // "file:line"
  std::string text;
};

struct SourceError : std::runtime_error {
  SourceError(const Line& line, const std::string& what) : std::runtime_error(line.place + ": " + what) {}
};

struct Section {
  Line heading;
  std::string name;
  std::vector<Line> lines;
};

class Sketchbook {
 public:
  using Sections = std::map<std::string, Section>;

  static Sketchbook Load(const std::filesystem::path& folder);
  void Read(const std::string& fileName, const std::string& text);

  const Sections& All(const std::string& kind) const { return m_Kinds.at(kind); }
  // A missing section is blamed on the line that asks for it.
  const Section& Get(const std::string& kind, const std::string& name, const Line& asker) const;

 private:
  Section& Open(const Line& heading);
  // Makes a part of each finished picture in the folder, centred on the origin and named like "Board/apple".
  void Borrow(const std::filesystem::path& folder);

  std::map<std::string, Sections> m_Kinds{{"defaults", {}}, {"part", {}},       {"pattern", {}}, {"skin", {}},
                                          {"ground", {}},   {"background", {}}, {"tip", {}}};
};

std::vector<std::string> Words(const std::string& text);
double ToNumber(std::string_view word, const Line& line);

}  // namespace Art

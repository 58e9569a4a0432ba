// Turns a sketchbook's parts into SVG: fills in "$name" settings and stamps "@part" lines. A painter is a value; a copy
// with further settings leaves the original as it was.
#pragma once

#include "tools/art/Sketchbook.h"

namespace Art {

// File contents by their path under resources/.
using Files = std::map<std::string, std::string>;

class Painter {
 public:
  // Starts with the palette, the defaults of `kind`, and over them the settings of `subject`, whose name is "$id".
  Painter(const Sketchbook& book, const std::string& kind, const Section& subject);

  Painter With(const std::string& name, const std::string& value) const;
  // A setting with the settings that it names filled in, and the line that gave it.
  Line Setting(const std::string& name) const { return Lookup(name, m_Subject, 0); }
  double Number(const std::string& name) const;
  std::string Fill(const Line& line) const { return Fill(line, 0); }

  std::string Draw(const std::string& part) const;
  // A whole SVG file, with the origin of the part at its centre.
  std::string Picture(const std::string& part, double width, double height) const;

 private:
  void Adopt(const Section& settings);
  Line Lookup(const std::string& name, const Line& asker, int depth) const;
  std::string Fill(const Line& line, int depth) const;
  std::string Draw(const Section& part, int depth) const;
  std::string Stamp(const Line& line, int depth) const;

  const Sketchbook* m_Book;
  Line m_Subject;
  std::map<std::string, Line> m_Settings;
};

}  // namespace Art

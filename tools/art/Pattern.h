// The markings of one cell of a snake's body, repeated along it and mirrored about its spine.
#pragma once

#include "tools/art/Painter.h"
#include "tools/art/Spine.h"

namespace Art {

class Pattern {
 public:
  Pattern(const Sketchbook& book, const Painter& skin);

  // The outlined body along `spine`, reaching a hair past its open ends so that no seam shows between cells.
  std::string Draw(const Spine& spine) const;

 private:
  struct Mark {
    std::string colour;
    Outline outline;
  };

  void Add(const Section& description, const Painter& skin);

  std::vector<Mark> m_Marks;
  std::string m_Pen;
};

}  // namespace Art

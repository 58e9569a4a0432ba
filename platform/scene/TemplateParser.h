// Reads the text of a template (docs/templates.md) into an outline: the nodes and behaviours it asks for, with the
// templates that it builds on merged in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace Tovane {

struct BehaviourOutline {
  std::string className;
  ValueMap settings;
  std::string origin;  // "file:line"
};

struct NodeOutline {
  std::string name;
  ValueMap settings;
  std::string origin;
  std::vector<BehaviourOutline> behaviours;
  std::vector<NodeOutline> children;
};

// Throws DataError with the file and the line.
NodeOutline ParseTemplate(std::string_view text, const std::string& file);

}  // namespace Tovane

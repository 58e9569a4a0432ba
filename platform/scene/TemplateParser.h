// Reads the text of a template (docs/templates.md) into an outline: the nodes and behaviours it asks for, with the
// templates that it builds on merged in.
#pragma once

#include <functional>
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

// Gives the outline of the template of that name. Throws DataError.
using TemplateLookup = std::function<NodeOutline(const std::string& name)>;

// Throws DataError with the file and the line. Without a lookup, the bases are the built-in resources.
NodeOutline ParseTemplate(std::string_view text, const std::string& file, const TemplateLookup& findBase = nullptr);

}  // namespace Tovane

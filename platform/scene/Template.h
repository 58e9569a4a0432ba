// A tree of nodes read from a .tpl file (docs/templates.md). It stands outside the scene, asleep, and is copied in.
#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/scene/Node.h"
#include "platform/scene/TemplateParser.h"

namespace Tovane {

class Template : public Asset {
 public:
  // Throws DataError with the file and the line of whatever is malformed, unknown, missing or left unbound.
  explicit Template(std::string_view text, const std::string& file = "template",
                    const TemplateLookup& findBase = nullptr);

  // Reads a template from a file outside the resources. Its bases are looked for first beside it, as files of their
  // names ("Pages/Lists" is Pages/Lists.tpl next to it), and then among the built-in resources. Throws FileError when a
  // file cannot be read, and DataError.
  static std::shared_ptr<Template> FromFile(const std::string& path);

  Node& Instantiate(Node* parent = nullptr) const { return m_Root->Clone(parent); }

  const Node& Root() const { return *m_Root; }
  const NodeOutline& Outline() const { return m_Outline; }

 private:
  NodeOutline m_Outline;
  std::unique_ptr<Node> m_Root;
};

using TemplatePtr = AssetPtr<Template>;

}  // namespace Tovane

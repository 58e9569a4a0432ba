/*
 * Translates between nodes and the names that commands use, and finds where a tap can land. Lookup
 * filters the current scene's tree by path, so names are resolved afresh at each call and the
 * number after "#" depends on tree order. NameOf runs the same search to test whether a name is
 * unique.
 */
#include "tools/drive/NodeNames.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/HitTest.h"

namespace Brindlecote::Drive {
namespace {

// Matches from the right: the last name must be the node's own, and the rest are used up while
// walking towards the root, skipping ancestors in between. Names A, C fit a node C under B under
// A.
bool Matches(const Node& node, std::span<const std::string_view> names) {
  if (node.Name() != names.back()) return false;
  for (const Node* each = &node; each && !names.empty(); each = each->Parent()) {
    if (each->Name() == names.back()) names = names.first(names.size() - 1);
  }
  return names.empty();
}

std::vector<Node*> AllNamed(std::string_view path) {
  const std::vector<std::string_view> names = Split(path, '/');
  std::vector<Node*> nodes = Scene::Current().Root().Subtree(false);
  std::erase_if(nodes, [&](const Node* node) { return !Matches(*node, names); });
  return nodes;
}

// The outermost canvas below the root one.
const Node* PanelOf(const Node& node) {
  const Node *panel = nullptr, *root = nullptr;
  for (const Node* each = &node; each; each = each->Parent()) {
    // The exchange keeps the two outermost canvases seen so far, so the walk ends with the one
    // just inside the root.
    if (each->Get<Canvas>()) panel = std::exchange(root, each);
  }
  return panel ? panel : root;
}

}  // namespace

Node& FindNamed(std::string_view name) {
  if (name.empty()) throw Refusal("the node's name is missing");
  const size_t mark = name.rfind('#');
  const std::optional<size_t> number = mark == name.npos ? std::nullopt : ParseNumber<size_t>(name.substr(mark + 1));
  const std::vector<Node*> nodes = AllNamed(number ? name.substr(0, mark) : name);
  // "#0" wraps around to the largest size_t and is refused; without a number, 1 stands in and this
  // only catches an empty list.
  if (number.value_or(1) - 1 >= nodes.size()) throw Refusal(Format("{0} is not shown", name));
  if (number) return *nodes[*number - 1];

  const auto reachable = std::ranges::find_if(nodes, [](const Node* node) { return HitTest::IsExposed(*node); });
  return reachable == nodes.end() ? *nodes.front() : **reachable;
}

std::string NameOf(const Node& node) {
  const Node* panel = PanelOf(node);
  const std::string prefix = panel && panel != &node ? panel->Name() + "/" : "";
  std::string path;
  for (const Node* each = &node; each && (each == &node || each != panel); each = each->Parent()) {
    path = each == &node ? node.Name() : each->Name() + "/" + path;
    // The path grows by one parent at a time, and the first that fits a single node is taken.
    if (AllNamed(prefix + path).size() == 1) return prefix + path;
    if (each == panel) break;
  }
  const std::vector<Node*> alike = AllNamed(prefix + node.Name());
  return Format("{0}{1}#{2}", prefix, node.Name(), std::ranges::find(alike, &node) - alike.begin() + 1);
}

Vec2 ReachableCenter(std::string_view name) {
  const Node& node = FindNamed(name);
  const Vec2 center = HitTest::CenterOnScreen(node);
  if (HitTest::IsExposed(node)) return center;

  const Node* cover = HitTest::IsWithinReach(node) ? HitTest::NodeAt(center) : nullptr;
  throw Refusal(cover ? Format("{0} is covered by {1}", name, NameOf(*cover)) : Format("{0} is out of reach", name));
}

Vec2 FlipVertically(Vec2 point) { return {point.x, Screen::Current().Size().y - point.y}; }

}  // namespace Brindlecote::Drive

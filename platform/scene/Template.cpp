/*
 * Turns a parsed outline into a tree of nodes that stands outside the scene and serves as the
 * model for copies. The text first becomes an outline, and the builder then makes all nodes and
 * behaviours before it fills in the fields of the behaviours. Errors on the way are rethrown with
 * the file and line of the outline entry they concern. Reading from a loose file adds a lookup
 * that prefers base templates near that file to the built-in ones.
 */
#include "platform/scene/Template.h"

#include <filesystem>

#include "platform/base/Format.h"
#include "platform/data/Classes.h"
#include "platform/storage/Files.h"

namespace Tovane {
namespace {

// Two corners, with x running from left to right and y from bottom to top: "top" is (0.5, 1).
// Equal corners make a point.
struct Anchors {
  std::string_view name;
  Vec2 min, max;
};

// The first entry is also the default when no anchor is given, so it has to stay "center".
constexpr Anchors kNamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
};

// A name, a point, or two corners.
Anchors ReadAnchors(const Value& value) {
  if (value.IsNull()) return kNamedAnchors[0];
  if (value.GetKind() == Value::Kind::List) {
    const ValueList& numbers = value.AsList();
    if (numbers.size() != 2 && numbers.size() != 4) throw DataError("expected 2 or 4 numbers");
    const auto point = [&](size_t at) { return Vec2(numbers[at].As<float>(), numbers[at + 1].As<float>()); };
    // Two numbers give both corners the same point, as the second then also starts at index 0.
    // Four give two corners: 0,0.5,1,0.5 is the same as "stretch-x".
    return {"", point(0), point(numbers.size() - 2)};
  }
  const auto named = std::ranges::find(kNamedAnchors, value.ToString(), &Anchors::name);
  if (named == std::end(kNamedAnchors)) throw DataError(Format("no anchor \"{0}\"", value));
  return *named;
}

struct NodeSettings {
  Vec2 at, size;
  Value anchor, pivot;
  std::optional<Vec4> margin;
  float z = 0, rotation = 0;
  Vec2 scale{1, 1};
  bool active = true;
  int layer = Node::kDefaultLayer;
  std::string tag;

  void Describe(Fields& fields) { FIELDS(at, size, anchor, pivot, margin, z, rotation, scale, active, layer, tag); }

  void ApplyTo(Node& node) const {
    // The pivot accepts the same spellings as the anchor, but only its first corner is used, so a
    // "stretch" pivot means (0, 0).
    const Anchors anchors = ReadAnchors(anchor);
    node.SetPlacement({{at, z}, size, anchors.min, anchors.max, ReadAnchors(pivot).min, {0, 0, rotation}, {scale, 1}});
    if (margin) {
      // The order is left, top, right, bottom, while the offsets want the lower left and then the
      // upper right corner, the latter counted inwards. A margin of 10,20,30,40 becomes (10, 40)
      // and (-30, -20).
      const auto [left, top, right, bottom] = *margin;
      node.SetOffsets({left, bottom}, {-right, -top});
    }
    node.SetActive(active);
    node.SetLayer(layer);
    node.SetTag(tag);
  }
};

// Puts the origin and the subject before the message of a DataError; other exceptions pass
// unchanged.
void Blaming(const std::string& origin, const std::string& subject, const auto& work) {
  try {
    work();
  } catch (const DataError& error) {
    throw DataError(Format("{0}: {1}: {2}", origin, subject, error.what()));
  }
}

}  // namespace

// Builds in two passes, because a field may name a node that comes later in the file.
class TemplateBuilder {
 public:
  // Serves for one tree only: the pending list is not emptied afterwards. The outline must outlive
  // the call, since the list refers into it.
  std::unique_ptr<Node> Build(const NodeOutline& outline) {
    std::unique_ptr<Node> root = BuildShape(outline);
    for (const Pending& each : m_Pending) {
      Blaming(each.source.origin, each.source.className, [&] { Configure(each.behaviour, each.source.settings); });
    }
    return root;
  }

 private:
  struct Pending {
    Behaviour& behaviour;
    const BehaviourOutline& source;
  };

  // Goes depth first, so behaviours are later configured parent before child, and in outline order
  // within a node.
  std::unique_ptr<Node> BuildShape(const NodeOutline& outline) {
    std::unique_ptr<Node> node(new Node(outline.name));
    Blaming(outline.origin, outline.name, [&] {
      NodeSettings settings;
      FieldsOf(settings).Read(outline.settings, {.strict = true});
      settings.ApplyTo(*node);
    });
    for (const BehaviourOutline& source : outline.behaviours) {
      std::unique_ptr<Behaviour> behaviour = Classes::Create<Behaviour>(source.className);
      if (!behaviour)
        throw DataError(Format("{0}: no behaviour \"{1}\" is registered", source.origin, source.className));
      m_Pending.push_back({node->Attach(std::move(behaviour)), source});
    }
    for (const NodeOutline& child : outline.children) node->Adopt(BuildShape(child));
    return node;
  }

  // "enabled" is accepted for every behaviour beside its own fields, and is applied last, when
  // those are read and bound.
  static void Configure(Behaviour& behaviour, const ValueMap& settings) {
    bool enabled = true;
    Fields fields = FieldsOf(behaviour);
    FIELDS(enabled);
    fields.Read(settings, {.strict = true, .node = &behaviour.GetNode()});
    fields.BindRest(settings, behaviour.GetNode());
    behaviour.SetEnabled(enabled);
  }

  std::vector<Pending> m_Pending;
};

// The root is built from m_Outline, so m_Outline must stay declared before m_Root.
Template::Template(std::string_view text, const std::string& file, const TemplateLookup& findBase)
    : m_Outline(ParseTemplate(text, file, findBase)), m_Root(TemplateBuilder().Build(m_Outline)) {}

std::shared_ptr<Template> Template::FromFile(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const auto read = [](const std::string& file) {
    std::optional<std::string> text = Files::Read(file);
    if (!text) throw FileError(Format("{0}: cannot be read", file));
    return std::move(*text);
  };
  // The files being parsed right now, outermost first. If A builds on B and B on A, the second
  // request for A finds it here and is refused instead of recursing forever. Finished files are
  // taken off, so two nodes may share a base.
  std::vector<std::string> reading{path};
  // Captures itself by reference so that bases can have bases. The folder stays that of the first
  // file: a base "Pages/Lists" that asks for "Row" gets the Row.tpl beside the first file, not one
  // in Pages.
  TemplateLookup findBase = [&](const std::string& name) {
    const std::string neighbour = (folder / (name + ".tpl")).string();
    if (!Files::Exists(neighbour)) return Resources().Require<Template>(name)->Outline();
    if (std::ranges::count(reading, neighbour) > 0) throw DataError(Format("{0} is built from itself", neighbour));
    reading.push_back(neighbour);
    NodeOutline outline = ParseTemplate(read(neighbour), neighbour, findBase);
    reading.pop_back();
    return outline;
  };
  return std::make_shared<Template>(read(path), path, findBase);
}

}  // namespace Tovane

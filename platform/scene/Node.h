// A scene object: a named place in the tree, with a transform, a rectangle and behaviours.
//
// Memory is freed only at the end of a frame, so the plain pointers that the lookups return are good until then. Keep
// one for longer as a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Changes.h"

namespace Tovane {

// Where a node stands in its parent. The anchors are fractions of the parent's rectangle and the pivot a fraction of
// the node's own. Outside the interface all rectangles are empty, and `position` is simply the local position.
struct Placement {
  Vec3 position;   // Of the pivot, from its point between the anchors.
  Vec2 sizeDelta;  // The size, less the distance between the anchors.
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec3 angles;  // Turns about x and y show as foreshortening.
  Vec3 scale{1, 1, 1};

  friend bool operator==(const Placement&, const Placement&) = default;
};

class Node final : public Object {
 public:
  // A node on this layer is drawn on its parent's.
  static constexpr int kDefaultLayer = 0;

  // A new node in the scene; without a parent, at its top.
  static Node& Create(std::string name, Node* parent = nullptr);

  // Copies this tree into the scene with its local placement. References that pointed into the tree point into the
  // copy, and the behaviours wake once all of it stands.
  Node& Clone(Node* parent = nullptr) const;

  // Deactivates the tree at once and hides it from the lookups by name and class. At the end of the frame OnDestroy
  // runs, references to it turn null and it is freed. Destroying twice is harmless.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  void DestroyChildren();
  bool IsDestroyed() const;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  int Layer() const { return m_Layer; }
  void SetLayer(int layer) { Changes::Set(*this, m_Layer, layer); }

  // The names from the top of the scene down to here: "[Game]/GameMgr".
  std::string Path() const;

  bool ActiveSelf() const { return m_ActiveSelf; }
  bool IsActive() const { return m_Active; }  // It and all its ancestors.
  void SetActive(bool active);

  // --- The tree ---

  Node* Parent() const;  // Null at the top of the scene.
  void SetParent(Node* parent, bool keepWorldPlacement = false);
  bool IsWithin(const Node& ancestor) const;  // True for the node itself.

  // A snapshot, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  Node& Child(int index) const { return *m_Children.at(index); }

  // Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(m_Parent->ChildCount() - 1); }

  // Moves on whenever a child comes, goes, changes place in the order, is switched on or off, or is resized.
  unsigned ChildrenRevision() const { return m_ChildrenRevision; }

  // The revisions of the last change noted of this node (Changes::Note), and of the last anywhere in its tree.
  uint64_t ChangedAt() const { return m_ChangedAt; }
  uint64_t ChangedBelowAt() const { return m_ChangedBelowAt; }

  // Where the screen's recorder keeps what it took from this tree in its last record: so many entries, from so many
  // after those of the parent's tree.
  struct Recorded {
    uint32_t from = 0, count = 0;
  };
  mutable Recorded recorded;

  // A child, or a path of children: "Frame/Title". Inactive ones count.
  Node* Find(std::string_view path) const;

  // The nearest descendant of that name, whatever its case.
  Node* FindBelow(std::string_view name) const;

  // This node and its descendants, depth first, as a snapshot.
  std::vector<Node*> Subtree(bool includeInactive = true);

  // --- Behaviours. T may be a base class or an interface. ---

  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(Behaviour::Make<T>()));
  }

  template <class T>
  T* Get() const {
    for (const auto& behaviour : m_Behaviours) {
      if (T* match = behaviour->m_Doomed ? nullptr : dynamic_cast<T*>(behaviour.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& Require() const {
    return *Ref<T>(Get<T>());
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }

  // These three start with the node itself.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !m_Parent ? own : m_Parent->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren(bool includeInactive = false) {
    for (const Node* node : Subtree(includeInactive)) {
      if (T* match = node->Get<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) {
    std::vector<T*> matches;
    for (const Node* node : Subtree(includeInactive)) node->Collect(matches);
    return matches;
  }

  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return m_Behaviours; }

  // --- The transform ---

  const Placement& GetPlacement() const { return m_Placement; }
  void SetPlacement(const Placement& placement);

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const { return m_Placement.scale; }
  void SetLocalScale(Vec3 scale) { Place(m_Placement.scale, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }
  Vec3 LocalAngles() const { return m_Placement.angles; }
  void SetLocalAngles(Vec3 degrees) { Place(m_Placement.angles, degrees); }
  float LocalRotation() const { return m_Placement.angles.z; }
  void SetLocalRotation(float degrees) { Place(m_Placement.angles.z, degrees); }

  // In the world.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  float Rotation() const;
  void SetRotation(float degrees) { SetLocalRotation(degrees - Rotation() + LocalRotation()); }
  Vec3 WorldScale() const;
  void SetWorldPlacement(Vec3 position, float degrees, Vec3 scale);

  const Affine& LocalToWorld() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  // --- The rectangle ---

  Vec2 AnchoredPosition() const { return m_Placement.position.XY(); }
  void SetAnchoredPosition(Vec2 position) { Place(m_Placement.position, {position, m_Placement.position.z}); }
  Vec2 SizeDelta() const { return m_Placement.sizeDelta; }
  void SetSizeDelta(Vec2 size);
  Vec2 Pivot() const { return m_Placement.pivot; }
  void SetPivot(Vec2 pivot) { Place(m_Placement.pivot, pivot); }
  void SetAnchors(Vec2 min, Vec2 max);

  // The rectangle's corners, from the anchors.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  // The size that results from the anchors and the size delta.
  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  Rect LocalRect() const { return Rect::Between(-Size() * Pivot(), Size() - Size() * Pivot()); }
  Rect WorldRect() const { return LocalToWorld().BoundsOf(LocalRect()); }

 private:
  friend class Scene;
  friend class TemplateBuilder;
  friend void Changes::Note(Node&);
  class Copier;

  explicit Node(std::string name) : m_Name(std::move(name)) {}

  Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void NotifyParent();
  void RefreshActivity();
  void SpreadActivity(std::vector<Behaviour*>& affected);

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void Invalidate();
  void Resolve() const;

  template <class T>
  void Place(T& member, T value) {
    if (std::exchange(member, value) == value) return;
    Invalidate();
    Changes::Note(*this);
  }

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& behaviour : m_Behaviours) {
      if (T* match = behaviour->m_Doomed ? nullptr : dynamic_cast<T*>(behaviour.get())) matches.push_back(match);
    }
  }

  std::string m_Name, m_Tag;
  int m_Layer = kDefaultLayer;
  bool m_ActiveSelf = true;
  bool m_Active = false;  // Never true outside the scene, which keeps a template's behaviours asleep.
  bool m_Doomed = false;
  bool m_IsSceneRoot = false;

  Node* m_Parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_Children;
  std::vector<std::unique_ptr<Behaviour>> m_Behaviours;
  unsigned m_ChildrenRevision = 0;
  uint64_t m_ChangedAt = 0, m_ChangedBelowAt = 0;

  Placement m_Placement;
  mutable bool m_Stale = true;  // When a node's cached values are stale, so are its descendants'.
  mutable Vec2 m_Size;
  mutable Affine m_LocalToWorld;
};

// --- References as fields ---

// The node that a template means by `path` when `from` says it: "." is the node itself, and a name is looked for below
// it and then below each of its ancestors in turn. Throws DataError.
Node& ResolveReference(Node& from, const Value& path);

[[noreturn]] void ThrowMissingBehaviour(const Node& node, const std::type_info& wanted);

template <class T>
T* NodeAs(Node* node) {
  if constexpr (std::same_as<T, Node>) {
    return node;
  } else {
    return node ? node->Get<T>() : nullptr;
  }
}

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& field, const Value& path, const ReadContext& context) {
    field = nullptr;
    if (path.IsNull() || !context.node) return;
    Node& node = ResolveReference(*context.node, path);
    field = NodeAs<T>(&node);
    if (!field) ThrowMissingBehaviour(node, typeid(T));
  }
  static Value Write(const Ref<T>& field) { return field; }
  static void Copy(Ref<T>& to, const Ref<T>& from, const Counterparts& copies) {
    to = static_cast<T*>(copies.Of(from.Get()));
  }
  static bool Bind(Ref<T>& field, std::string_view name, Node& node) {
    return bool(field = NodeAs<T>(node.FindBelow(name)));
  }
};

// An unset list takes the children of the node that is named after it.
template <class T>
struct Codec<std::vector<Ref<T>>> : ListCodec<Ref<T>> {
  static bool Bind(std::vector<Ref<T>>& field, std::string_view name, Node& node) {
    const Node* group = node.FindBelow(name);
    for (int i = 0; group && i < group->ChildCount(); ++i) {
      if (T* item = NodeAs<T>(&group->Child(i))) field.push_back(item);
    }
    return !field.empty();
  }
};

}  // namespace Tovane

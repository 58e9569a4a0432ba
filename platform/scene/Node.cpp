/*
 * Builds, copies, moves and searches the tree of nodes. A parent owns its children, and Adopt and
 * Detach hand that ownership over. Changes of activity or parent go through RefreshActivity, which
 * settles the flags down the tree and then lets the affected behaviours call their hooks. Destroy
 * only marks a node and queues it with the scene, so the searches here have to skip marked nodes
 * that are still in the tree.
 */
#include "platform/scene/Node.h"

#include <unordered_map>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Scene.h"

namespace Tovane {

// Copies in two passes, because a reference may point at something that comes later in the tree.
class Node::Copier final : public Counterparts {
 public:
  // The first pass makes all nodes and behaviours and records their twins; the second fills in the
  // fields, when every twin can be found. Clone refreshes activity only after that, so the hooks
  // of the copy see its copied fields.
  std::unique_ptr<Node> Copy(const Node& source) {
    std::unique_ptr<Node> copy = CopyShape(source);
    for (const auto& [from, to] : m_Behaviours) FieldsOf(*to).CopyFrom(FieldsOf(*from), *this);
    return copy;
  }

  // What lies outside the copied tree has no twin and is returned as it is: a reference to a
  // sibling of the source still points at that sibling, while one to a child of the source leads
  // to the child's copy.
  Object* Of(Object* original) const override {
    const auto copy = m_Copies.find(original);
    return copy == m_Copies.end() ? original : copy->second;
  }

 private:
  std::unique_ptr<Node> CopyShape(const Node& source) {
    std::unique_ptr<Node> copy(new Node(source.m_Name));
    copy->m_Tag = source.m_Tag;
    copy->m_Layer = source.m_Layer;
    copy->m_ActiveSelf = source.m_ActiveSelf;
    copy->m_Placement = source.m_Placement;
    m_Copies[&source] = copy.get();

    for (const auto& behaviour : source.m_Behaviours) {
      if (behaviour->m_Doomed) continue;
      Behaviour& twin = copy->Attach(behaviour->m_MakeAnother());
      twin.m_Enabled = behaviour->m_Enabled;
      m_Copies[behaviour.get()] = &twin;
      m_Behaviours.emplace_back(behaviour.get(), &twin);
    }
    for (const Node* child : source.Children()) copy->Adopt(CopyShape(*child));
    return copy;
  }

  std::unordered_map<const Object*, Object*> m_Copies;
  std::vector<std::pair<Behaviour*, Behaviour*>> m_Behaviours;
};

namespace {

Node& OrSceneRoot(Node* parent) { return parent ? *parent : Scene::Current().Root(); }

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  Node& node = OrSceneRoot(parent).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  node.RefreshActivity();
  return node;
}

Node& Node::Clone(Node* parent) const {
  // The copy is complete before it is adopted, so a parent within the copied tree does not make
  // the copy contain itself.
  Node& copy = OrSceneRoot(parent).Adopt(Copier().Copy(*this));
  copy.RefreshActivity();
  return copy;
}

void Node::Destroy() {
  // A second call does nothing, which keeps the node from being queued twice.
  if (std::exchange(m_Doomed, true)) return;
  Scene::Current().m_DoomedNodes.push_back(this);
  // The mark makes the whole tree inactive, so OnDisable of its running behaviours is called
  // before Destroy returns.
  RefreshActivity();
}

void Node::DestroyAfter(float gameSeconds) {
  // The delay belongs to the scene's host, so deactivating this node does not stop it.
  Scene::Current().Host().AfterGameSeconds(gameSeconds, {this, &Node::Destroy});
}

void Node::DestroyChildren() {
  // Children returns a list of its own, so hooks that add or move children do not disturb the
  // loop.
  for (Node* child : Children()) child->Destroy();
}

bool Node::IsDestroyed() const { return m_Doomed || (m_Parent && m_Parent->IsDestroyed()); }

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + m_Name : m_Name; }

void Node::SetActive(bool active) {
  if (std::exchange(m_ActiveSelf, active) != active) RefreshActivity();
}

void Node::NotifyParent() {
  Changes::Note(*this);
  if (m_Parent) ++m_Parent->m_ChildrenRevision;
}

// The flags of the whole tree change first, so that every hook sees the finished state.
void Node::RefreshActivity() {
  NotifyParent();
  std::vector<Behaviour*> affected;
  SpreadActivity(affected);
  for (Behaviour* behaviour : affected) behaviour->Refresh();
}

void Node::SpreadActivity(std::vector<Behaviour*>& affected) {
  // A node is active only if its parent is too: one with m_ActiveSelf set under an inactive parent
  // stays inactive. Without a parent, only the scene root can be active.
  const bool active = m_ActiveSelf && !m_Doomed && (m_Parent ? m_Parent->m_Active : m_IsSceneRoot);
  // The nodes below depend on this one only through m_Active, so if that stays the same, nothing
  // below needs a visit.
  if (std::exchange(m_Active, active) == active) return;
  for (const auto& behaviour : m_Behaviours) affected.push_back(behaviour.get());
  for (const auto& child : m_Children) child->SpreadActivity(affected);
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& attached = *m_Behaviours.emplace_back(std::move(behaviour));
  // Refresh reads the node's activity, so m_Node must be set first.
  attached.m_Node = this;
  attached.Refresh();
  return attached;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->m_Parent = this;
  child->Invalidate();
  // Noted after m_Parent is set, so that the change reaches the new ancestors as well.
  Changes::Note(*child);
  return *m_Children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  // Must come before m_Parent is cleared, or the old parent would not learn that it lost a child.
  NotifyParent();
  auto& siblings = m_Parent->m_Children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  m_Parent = nullptr;
  return self;
}

// Hides the scene root: a node directly below it reports no parent, which also keeps the root's
// name out of Path.
Node* Node::Parent() const { return m_Parent && !m_Parent->m_IsSceneRoot ? m_Parent : nullptr; }

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
  Node& adopter = OrSceneRoot(parent);
  if (&adopter == m_Parent) return;
  // Moving a node below itself would cut the tree off from the root and leave it owning itself.
  if (adopter.IsWithin(*this)) throw std::logic_error(m_Name + " cannot become its own descendant");

  // The world placement depends on the ancestors, so it is read before the node leaves them.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec3 scale = WorldScale();
  adopter.Adopt(Detach());
  if (keepWorldPlacement) SetWorldPlacement(position, rotation, scale);
  RefreshActivity();
}

void Node::SetWorldPlacement(Vec3 position, float degrees, Vec3 scale) {
  // A wanted scale of 6 under an inherited 2 needs a local 3. Under an inherited 0 no local scale
  // could give the wanted one, so it is kept unchanged.
  const auto undo = [](float wanted, float inherited) { return inherited != 0 ? wanted / inherited : wanted; };
  const Vec3 inherited = m_Parent ? m_Parent->WorldScale() : Vec3::All(1);
  SetLocalScale({undo(scale.x, inherited.x), undo(scale.y, inherited.y), undo(scale.z, inherited.z)});
  SetRotation(degrees);
  SetPosition(position);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(m_Children.size());
  for (const auto& child : m_Children) {
    if (!child->m_Doomed) children.push_back(child.get());
  }
  return children;
}

int Node::SiblingIndex() const {
  // Counts destroyed siblings that are still in the list, unlike a position in Children().
  const auto& siblings = m_Parent->m_Children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  NotifyParent();
  const auto from = m_Parent->m_Children.begin() + SiblingIndex();
  const auto to = m_Parent->m_Children.begin() + std::clamp(index, 0, m_Parent->ChildCount() - 1);
  // Only the nodes between the two places shift by one. In A B C D, moving A to 2 gives B C A D,
  // and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : m_Children) {
    if (child->m_Doomed || child->m_Name != path.substr(0, slash)) continue;
    // Siblings may share a name: if the first "a" has no "b", the path "a/b" is still tried in the
    // next "a".
    if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindBelow(std::string_view name) const {
  // Breadth first, so the match nearest to this node wins, and this node itself is not a
  // candidate. The loop goes by index because push_back may move the queue's storage.
  std::vector<const Node*> queue = {this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->m_Children) {
      if (child->m_Doomed) continue;
      if (EqualsIgnoringCase(child->m_Name, name)) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::vector<Node*> Node::Subtree(bool includeInactive) {
  std::vector<Node*> nodes;
  const auto visit = [&](const auto& visit, Node& node) -> void {
    nodes.push_back(&node);
    for (const auto& child : node.m_Children) {
      // An inactive child that is left out takes everything below it along. The starting node is
      // listed whatever its state.
      if (!child->m_Doomed && (includeInactive || child->m_ActiveSelf)) visit(visit, *child);
    }
  };
  visit(visit, *this);
  return nodes;
}

Node& ResolveReference(Node& from, const Value& path) {
  const std::string text = path.ToString();
  if (text == ".") return from;
  // Looks below the starting node first, then below each ancestor in turn, so the closest match
  // wins. For "Panel/Icon", a scope whose Panel has no Icon at any depth is given up and the next
  // ancestor tried.
  for (Node* scope = &from; scope; scope = scope->Parent()) {
    const std::vector<std::string_view> names = Split(text, '/');
    Node* node = scope->FindBelow(names.front());
    // The scope may itself be the first name of the path, but what lies below it goes first.
    if (!node && EqualsIgnoringCase(scope->Name(), names.front())) node = scope;
    for (size_t i = 1; node && i < names.size(); ++i) node = node->FindBelow(names[i]);
    if (node) return *node;
  }
  throw DataError(Format("no node \"{0}\"", text));
}

void ThrowMissingBehaviour(const Node& node, const std::type_info& wanted) {
  throw DataError(Format("the node \"{0}\" has no {1}", node.Name(), ShortTypeName(wanted)));
}

}  // namespace Tovane

/*
 * Lends out copies of a template and takes them back instead of destroying them. A copy moves
 * between two lists, m_Idle and m_Spawned, and the Loan on it names the pool that Release returns
 * it to. Copies destroyed elsewhere are dropped from both lists at the next Spawn.
 */
#include "platform/scene/NodePool.h"

namespace Tovane {
namespace {

// Marks a copy with its pool. Its delay ends with the loan, since a shelved node is inactive.
struct Loan : Behaviour {
  Ref<NodePool> pool;
};

void DropDestroyed(std::vector<Ref<Node>>& nodes) {
  std::erase_if(nodes, [](const Ref<Node>& node) { return !node || node->IsDestroyed(); });
}

}  // namespace

void NodePool::Fill(TemplatePtr source, int copiesAhead) {
  m_Source = std::move(source);
  for (int i = 0; m_Source && i < copiesAhead; ++i) Shelve(m_Source->Instantiate(&GetNode()));
}

Node& NodePool::Spawn(Node* parent) {
  if (!m_Source) throw std::logic_error("The pool has no template");
  DropDestroyed(m_Idle);
  DropDestroyed(m_Spawned);
  if (m_Idle.empty()) Shelve(m_Source->Instantiate(&GetNode()));

  Node& node = *m_Spawned.emplace_back(m_Idle.back());
  m_Idle.pop_back();
  node.GetOrAdd<Loan>().pool = this;
  node.SetParent(parent);
  // Undoes what the last borrower did to the root's placement. Other changes to the copy stay.
  // Activation comes last, so the node wakes already in place.
  node.SetPlacement(m_Source->Root().GetPlacement());
  node.SetActive(true);
  return node;
}

void NodePool::Despawn(Node& node) {
  if (std::erase(m_Spawned, Ref<Node>(&node)) > 0 && !node.IsDestroyed()) Shelve(node);
}

void NodePool::DespawnAfter(Node& node, float gameSeconds) {
  Loan* loan = node.Get<Loan>();
  if (!loan || gameSeconds <= 0) return Despawn(node);
  loan->AfterGameSeconds(gameSeconds, {this, [this, &node] { Despawn(node); }});
}

void NodePool::DespawnAll() {
  DropDestroyed(m_Spawned);
  // The list is emptied before the walk, so hooks that run during it may spawn or despawn.
  for (const Ref<Node>& node : std::exchange(m_Spawned, {})) Shelve(*node);
}

void NodePool::Release(Node& node) {
  const Loan* loan = node.Get<Loan>();
  loan && loan->pool ? loan->pool->Despawn(node) : node.Destroy();
}

void NodePool::Shelve(Node& node) {
  node.SetActive(false);
  node.SetParent(&GetNode());
  m_Idle.push_back(&node);
}

}  // namespace Tovane

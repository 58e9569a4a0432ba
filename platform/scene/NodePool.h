// Copies of one template that are used over and over. An idle copy waits, inactive, under the pool's own node.
#pragma once

#include "platform/scene/Template.h"

namespace Tovane {

class NodePool : public Behaviour {
 public:
  void Fill(TemplatePtr source, int copiesAhead);

  // An active copy under `parent`, placed as the template is.
  Node& Spawn(Node* parent);

  // Ignores a node that is not out on loan from this pool.
  void Despawn(Node& node);
  void DespawnAfter(Node& node, float gameSeconds);
  void DespawnAll();

  // Gives a node back to the pool it came from, or destroys it when it came from none.
  static void Release(Node& node);

 private:
  void Shelve(Node& node);

  TemplatePtr m_Source;
  std::vector<Ref<Node>> m_Idle, m_Spawned;
};

}  // namespace Tovane

#include "platform/scene/Changes.h"

#include "platform/base/Global.h"
#include "platform/scene/Node.h"

namespace Tovane::Changes {
namespace {

struct Count {
  uint64_t all = 0, unpaced = 0, loose = 0;
  int pacedDepth = 0;
};

Count& Counted() { return Global<Count>(); }

uint64_t Next() {
  Count& count = Counted();
  ++count.all;
  if (count.pacedDepth == 0) ++count.unpaced;
  return count.all;
}

}  // namespace

void Note() { Counted().loose = Next(); }

// Up to the top, so that the recorder can tell a tree in which nothing changed without walking it.
void Note(Node& node) {
  const uint64_t revision = Next();
  node.m_ChangedAt = revision;
  for (Node* at = &node; at; at = at->m_Parent) at->m_ChangedBelowAt = revision;
}

void Note(const Behaviour& behaviour) { behaviour.m_Node ? Note(*behaviour.m_Node) : Note(); }

uint64_t Revision() { return Counted().all; }
uint64_t UnpacedRevision() { return Counted().unpaced; }
uint64_t LooseRevision() { return Counted().loose; }

Paced::Paced() { ++Counted().pacedDepth; }
Paced::~Paced() { --Counted().pacedDepth; }

}  // namespace Tovane::Changes

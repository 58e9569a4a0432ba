#include "platform/scene/Changes.h"

#include "platform/base/Global.h"

namespace Tovane::Changes {
namespace {

struct Count {
  uint64_t all = 0, unpaced = 0;
  int pacedDepth = 0;
};

Count& Counted() { return Global<Count>(); }

}  // namespace

void Note() {
  Count& count = Counted();
  ++count.all;
  if (count.pacedDepth == 0) ++count.unpaced;
}

uint64_t Revision() { return Counted().all; }
uint64_t UnpacedRevision() { return Counted().unpaced; }

Paced::Paced() { ++Counted().pacedDepth; }
Paced::~Paced() { --Counted().pacedDepth; }

}  // namespace Tovane::Changes

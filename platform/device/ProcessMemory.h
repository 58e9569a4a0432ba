// How much memory this process holds, as the system and malloc count it. Approximate: for read-outs and warnings.
#pragma once

namespace Tovane {

// In bytes.
struct ProcessMemory {
  double resident = 0;  // The pages in memory.
  double heapSize = 0;  // What malloc has taken from the system.
  double heapUsed = 0;  // What it has handed out and not had back.

  static ProcessMemory Measure();
};

}  // namespace Tovane

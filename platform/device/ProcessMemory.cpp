/*
 * Reads the resident pages from the kernel's statm file and the heap's figures from glibc.
 */
#include "platform/device/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace Tovane {

ProcessMemory ProcessMemory::Measure() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  const struct mallinfo2 heap = mallinfo2();
  return {.resident = resident * static_cast<double>(sysconf(_SC_PAGESIZE)),
          .heapSize = static_cast<double>(heap.arena + heap.hblkhd),
          .heapUsed = static_cast<double>(heap.uordblks + heap.hblkhd)};
}

}  // namespace Tovane

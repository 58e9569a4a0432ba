// A developer's aid: shows how much memory the process holds and how many resources are loaded, and warns once when
// memory passes its limit. The figures are approximate: the heap is malloc's, the total the resident set.
#pragma once

#include "core/singleton/TTetherSingleton.h"

namespace Tovane {

class MemoryMgr : public TTetherSingleton<MemoryMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[App]/MemoryMgr"};

  // What the process holds, in bytes.
  struct Figures {
    double reserved = 0;        // The resident set.
    double totalAllocated = 0;  // What malloc has handed out and not had back.
    double heapSize = 0;        // What malloc has taken from the system.
    double heapUsed = 0;
  };

  static float ByteToM(double bytes) { return static_cast<float>(bytes / (1 << 20)); }
  static Figures Measure();

  void Init();
  // Sets the warning flags: past 70 % of a limit, and past the limit, which is reported once until it drops back.
  void MonitorMemorySize();
  void MonitorMemorySize(const Figures& figures);

  void OnFrame() override;

  int m_MaxMemoryUse = 170;
  int m_MaxHeapMemoryUse = 50;
  bool m_DisplayOnGUI = true;

  static inline bool s_isFreeMemory = false;
  static inline bool s_isFreeMemory2 = false;
  static inline bool s_isFreeHeapMemory = false;
  static inline bool s_isFreeHeapMemory2 = false;

 private:
  void DrawFigures() const;
};

}  // namespace Tovane

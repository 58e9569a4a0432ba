/*
 * Measures the memory of the process, compares it with two limits and draws the figures on the
 * screen. MonitorMemorySize runs the comparison, once for the total and once for the heap, and
 * leaves the outcome in static flags. OnFrame only draws: it measures for itself and sets no
 * warning flag.
 */
#include "res/tools/MemoryMgr.h"

#include "core/log/Log.h"
#include "platform/device/ProcessMemory.h"
#include "platform/render/Overlay.h"
#include "res/loading/ResLoader.h"
#include "res/loading/ResMgr.h"

namespace Tovane {
namespace {

constexpr float kLimitShare = 0.7f;
constexpr Rect kFirstField{10, 660, 700, 30};
constexpr float kFieldStep = 30;
constexpr Overlay::Style kFieldStyle{.fontSize = 24, .color = {0.1f, 0.15f, 0.3f, 1}};

// Sets `above` past kLimitShare of the limit, and `reported` once past the limit itself, with one error.
void Check(double shown, double measured, int limitMB, bool& above, bool& reported, const char* warning) {
  if (MemoryMgr::ByteToM(shown) > kLimitShare * limitMB) {
    above = true;
    if (MemoryMgr::ByteToM(measured) > limitMB) {
      if (!reported) PlatformLog::Error(Format("{0}{1}M", warning, MemoryMgr::ByteToM(measured)));
      reported = true;
    } else {
      reported = false;
    }
  } else {
    above = false;
  }
}

}  // namespace

MemoryMgr::Figures MemoryMgr::Measure() {
  const ProcessMemory memory = ProcessMemory::Measure();
  // totalAllocated and heapUsed are the same number, so the second stages of both checks compare
  // one figure with two limits.
  return {.reserved = memory.resident,
          .totalAllocated = memory.heapUsed,
          .heapSize = memory.heapSize,
          .heapUsed = memory.heapUsed};
}

void MemoryMgr::Init() { Log::i("InitMrmoryMgr"); }

void MemoryMgr::MonitorMemorySize() { MonitorMemorySize(Measure()); }

// The total's second stage compares what the message reports, the allocated total.
void MemoryMgr::MonitorMemorySize(const Figures& figures) {
  // A true s_isFreeMemory means that use is past the share of the limit, not that memory is free.
  Check(figures.reserved, figures.totalAllocated, m_MaxMemoryUse, s_isFreeMemory, s_isFreeMemory2,
        "总内存超标告警 ！当前总内存使用量： ");
  // The heap uses one figure for both stages: with the limit at 50, the flag rises past about 35 M
  // and the error comes past 50 M.
  Check(figures.heapUsed, figures.heapUsed, m_MaxHeapMemoryUse, s_isFreeHeapMemory, s_isFreeHeapMemory2,
        "堆内存超标告警 ！当前堆内存使用量： ");
}

void MemoryMgr::OnFrame() {
  if (m_DisplayOnGUI) DrawFigures();
}

void MemoryMgr::DrawFigures() const {
  const Figures figures = Measure();
  // May be null when there is no manager; the counts are then drawn as 0.
  const ResMgr* res = ResMgr::Existing();
  const std::string texts[] = {
      Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(figures.reserved), ByteToM(figures.totalAllocated)),
      Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(figures.heapSize), ByteToM(figures.heapUsed)),
      Format("ResLoader:{0}, Res:{1}, AB:{2}", ResLoader::activeResLoaderCount(), res ? res->totalResCount() : 0,
             res ? res->assetBundleCount() : 0)};
  // The three texts stand at y 660, 690 and 720.
  Rect field = kFirstField;
  for (const std::string& text : texts) {
    Overlay::Label(field, text, kFieldStyle);
    field.y += kFieldStep;
  }
}

}  // namespace Tovane

// Calls back after a delay, on game time ("Scale") or real time ("Really"). It also sends OnDateUpdate when the day has
// changed.
//
//   m_RetryId = Timer::S().Post2Really({this, &SDKMgr::Retry}, 10, Timer::kForever);
#pragma once

#include <unordered_map>

#include "core/log/ERunner.h"
#include "core/pool/ObjectPool.h"
#include "core/singleton/TTetherSingleton.h"
#include "core/time/BinaryHeap.h"
#include "platform/time/DateTime.h"

namespace Tovane {

class Timer : public TTetherSingleton<Timer> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/Timer"};
  static constexpr int kForever = -1;

  // The callback may take the number of the call, from 1. It runs at most once a frame, and never in the frame pass
  // that posts it. The timer ends with the callback's owner. Ids start at 1 and are not reused.
  int Post2Scale(Run<int> callback, float delay, int repeat = 1);
  int Post2Really(Run<int> callback, float delay, int repeat = 1);
  int Post2Really(Run<int> callback, DateTime toLocalTime);

  // False when no such timer is pending.
  bool Cancel(int id);

  void ResetMgr();
  void StartMgr();

  // The clocks as the timer last read them.
  double currentUnScaleTime() const { return m_Real.now; }
  double currentScaleTime() const { return m_Game.now; }

  void OnSingletonInit() override;
  void OnFrame() override;

 private:
  struct TimeItem : IBinaryHeapElement, ICacheAble {
    double sortScore() const override { return due; }
    void OnCacheReset() override { callback = nullptr; }

    int id = 0;
    Run<int> callback;  // Empty once cancelled.
    float delay = 0;
    int repeat = 1;
    int calls = 0;
    double due = 0;
  };
  using Item = std::shared_ptr<TimeItem>;

  struct Schedule {
    double now = -1;
    BinaryHeap<Item> heap;
  };

  int Post(Schedule& schedule, Run<int> callback, float delay, int repeat);
  void AskForFrame(const Schedule& schedule, double due) const;
  void FireDue(Schedule& schedule);
  void Reschedule(Schedule& schedule, Item item);
  void CheckDay();

  Schedule m_Real, m_Game;
  std::unordered_map<int, Item> m_TimeItemMap;
  int m_LastId = 0;
  int m_LastDay4Year = 0;
};

}  // namespace Tovane

// Drives time observers once a second of real time, and lets each go once its time is up.
#pragma once

#include <memory>
#include <vector>

#include "core/singleton/TSingleton.h"

namespace Tovane {

class ITimeObserver {
 public:
  virtual ~ITimeObserver() = default;
  // Ticks on every count that is a multiple of it: 1 and -1 each second, 0 never.
  virtual int GetTickInterval() = 0;
  virtual int GetTickCount() = 0;
  // Done once the tick count reaches it; 0 or less never.
  virtual int GetTotalSeconds() = 0;
  virtual void OnStart() = 0;
  virtual void OnTick(int count) = 0;
  virtual void OnFinished() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual bool ShouldRemoveWhenMapChanged() = 0;
};

class TimeUpdateMgr : public TSingleton<TimeUpdateMgr> {
 public:
  // The manager holds its observers until they finish or are removed.
  void AddObserver(const std::shared_ptr<ITimeObserver>& ob);
  void RemoveObserver(const std::shared_ptr<ITimeObserver>& ob);

  // Ticks every second of real time from now on, counting from 1.
  void Start();
  void Tick(int count);

  // The observers stay, and the seconds go on.
  void End();
  void Pause();
  void Resume();

  int timerId() const { return m_TimerId; }

 private:
  int m_TimerId = -1;
  std::vector<std::shared_ptr<ITimeObserver>> m_Observers;
  std::vector<std::shared_ptr<ITimeObserver>> m_FinishedObservers;
};

}  // namespace Tovane

// Keeps the ids of one owner's timers, to cancel them together.
#pragma once

#include "core/time/Timer.h"

namespace Tovane {

class TimerHelper {
 public:
  bool isUseAble() const { return m_IsUseAble; }
  void SetIsUseAble(bool usable) { m_IsUseAble = usable; }

  void Add(int id) { m_IsUseAble ? m_Ids.push_back(id) : Log::e("TimeHelper Not Use Able..."); }

  void Clear() {
    for (; !m_Ids.empty(); m_Ids.pop_back()) {
      if (Timer* timer = Timer::Existing()) timer->Cancel(m_Ids.back());
    }
  }

 private:
  std::vector<int> m_Ids;
  bool m_IsUseAble = true;
};

}  // namespace Tovane

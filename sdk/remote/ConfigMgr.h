// When this installation first opened, and two switches read from stored values.
#pragma once

#include <cstdint>

#include "core/singleton/TSingleton.h"

namespace Tovane {

class ConfigMgr : public TSingleton<ConfigMgr> {
 public:
  static constexpr char STARTTIMEKEY[] = "key_firstopen_second";
  static constexpr char APPSTATEKEY[] = "key_app_state";

  // Stores the first-open second once per installation. Throws DataError when the stored one is not a number.
  void OnSingletonInit() override;

  // In whole seconds since the year 1.
  int64_t firstOpenTimeTicks() const { return m_FirstOpenTimeTicks; }

  // The install attribution says "non-organic".
  bool isBigBoomOpen() const;
  bool GetBigBoomStateByTime(int64_t ticks) const;
  // The remote table's "key_app_state" says "online", or has no such row.
  bool isAppOnline() const;

 private:
  int64_t m_FirstOpenTimeTicks = 0;
  bool m_IsBigBoomOpen = false;
};

}  // namespace Tovane

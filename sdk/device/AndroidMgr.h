// The few calls into the phone's Java side that the game once made. On the desktop they reach the journal.
#pragma once

#include <string>

#include "core/singleton/TSingleton.h"

namespace Tovane {

class AndroidMgr : public TSingleton<AndroidMgr> {
 public:
  // The device's id as the system's secure settings hold it.
  std::string GetAndroidID();
  // The more-games and exit pages of the store's own application.
  void ShowOppoMore();
  void ShowOppoExit();
  // Writes a record as JSON and reads it back, logging what came back.
  void test();
};

}  // namespace Tovane

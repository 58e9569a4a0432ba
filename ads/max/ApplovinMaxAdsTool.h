// The log gate of the AppLovin MAX adapter and its handlers: the app's main activity says whether they may write.
#pragma once

#include <string>

#include "core/singleton/TSingleton.h"

namespace Tovane {

class ApplovinMaxAdsTool : public TSingleton<ApplovinMaxAdsTool> {
 public:
  bool m_ShowLog = true;

  void Init();
  void LogInfo(const std::string& _Msg) const;
  void LogWarning(const std::string& _Msg) const;
  void LogError(const std::string& _Msg) const;
};

}  // namespace Tovane

/*
 * One flag gates all three levels; it is true until Init reads the activity's setting, so earlier
 * lines are written.
 */
#include "ads/max/ApplovinMaxAdsTool.h"

#include "core/log/Log.h"
#include "platform/services/MainActivity.h"

namespace Tovane {

void ApplovinMaxAdsTool::Init() { m_ShowLog = MainActivity::ApplovinMaxAdsLog(); }

void ApplovinMaxAdsTool::LogInfo(const std::string& _Msg) const {
  // The text goes in as an argument, not as the pattern, so braces in an SDK message are not taken
  // for placeholders.
  if (m_ShowLog) Log::i("{0}", _Msg);
}

void ApplovinMaxAdsTool::LogWarning(const std::string& _Msg) const {
  if (m_ShowLog) Log::w("{0}", _Msg);
}

void ApplovinMaxAdsTool::LogError(const std::string& _Msg) const {
  if (m_ShowLog) Log::e("{0}", _Msg);
}

}  // namespace Tovane

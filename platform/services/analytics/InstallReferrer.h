// Stands in for the install-referrer plug-in. Nobody advertised this copy, so the install is organic.
#pragma once

#include "platform/base/Global.h"
#include "platform/services/Inbox.h"
#include "platform/storage/Journal.h"

namespace Tovane {

class IInstallRefererResult : public Object {
 public:
  virtual void onReceiveRefererResult(bool isOrganic) = 0;
};

namespace IntallRefererHelper {

inline constexpr char kName[] = "com.zizavivuv.installreferer.IntallRefererHelper";

// Long enough for the analytics to be up when the answer is reported.
inline constexpr double kAnswerSeconds = 0.04;

// What the plug-in will find; a test may change it.
struct Install {
  bool isOrganic = true;
};

inline void initInstallReferer(IInstallRefererResult& result) {
  Journal::Record(kName, __func__);
  Inbox::Post({&result, [&result] { result.onReceiveRefererResult(Global<Install>().isOrganic); }}, kAnswerSeconds);
}

}  // namespace IntallRefererHelper
}  // namespace Tovane

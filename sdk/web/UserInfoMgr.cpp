/*
 * Logs a fixed line for a login event and ignores its payload.
 */
#include "sdk/web/UserInfoMgr.h"

#include "platform/base/PlatformLog.h"

namespace Tovane {

void LoginMsgRegister::HandleLoginEvent(const Value&) const { PlatformLog::Info("HandleLoginEvent HandleLoginEvent"); }

}  // namespace Tovane

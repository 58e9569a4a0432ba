// Asks the install-referrer plug-in whether the install is organic, and sends OnAFStatusFetched once that is known.
// Until then it is taken to be.
#pragma once

#include "core/singleton/TSingleton.h"
#include "platform/base/Signal.h"
#include "platform/services/analytics/InstallReferrer.h"

namespace Tovane {

// Takes the plug-in's answer, on whatever thread, and raises it on the main one.
class InstallResultAndroidProxy : public IInstallRefererResult {
 public:
  static constexpr char result_Interface_Name[] = "com.zizavivuv.installreferer.IInstallRefererResult";

  void onReceiveRefererResult(bool isOrganic) override;

  Signal<bool> OnReceiveRefererResult;
};

class InstallReferrerMgr : public TSingleton<InstallReferrerMgr> {
 public:
  void GetInstallReferer();

  // The remote configuration's word, which holds over any answer before or after it.
  void SetOrganic(bool organic);

  bool isInit() const { return m_Init; }
  bool isNonOrganicUser() const { return !m_IsOrganic; }
  void SetIsNonOrganicUser(bool nonOrganic);

 private:
  void OnAnswer(bool isOrganic);
  std::string Status() const;

  InstallResultAndroidProxy m_Proxy;
  bool m_IsOrganic = true;
  bool m_Init = false;
};

}  // namespace Tovane

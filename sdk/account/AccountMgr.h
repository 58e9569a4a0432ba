// The device's open id, the system's version and the cipher of request payloads, through the platform's adapter.
#pragma once

#include "core/singleton/TSingleton.h"
#include "sdk/account/AccountAdapters.h"

namespace Tovane {

class AccountMgr : public TSingleton<AccountMgr>, public IAccountAdapter {
 public:
  void Init() { m_Adapter = std::make_unique<AndroidAccountAdapter>(); }

  std::string GetOpenUdid() override { return Adapter().GetOpenUdid(); }
  int GetSystemVersion() override { return Adapter().GetSystemVersion(); }
  std::optional<std::string> Encrypt(std::string_view json) override { return Adapter().Encrypt(json); }
  std::optional<std::string> Decrypt(std::string_view data) override { return Adapter().Decrypt(data); }

 private:
  // Init waits for the player to answer the permission request, and a quick remote fetch does not.
  IAccountAdapter& Adapter() {
    if (!m_Adapter) Init();
    return *m_Adapter;
  }

  std::unique_ptr<IAccountAdapter> m_Adapter;
};

}  // namespace Tovane

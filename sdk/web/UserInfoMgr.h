// The holders of the logged-in user of the account service. Nothing logs in: the operations keep their places only.
#pragma once

#include <optional>

#include "core/singleton/TSingleton.h"
#include "platform/scene/Behaviour.h"
#include "sdk/web/ServiceMessages.h"

namespace Tovane {

// A component that marks a user's object.
class UserInfo : public Behaviour {};

class UserInfoMgr : public TSingleton<UserInfoMgr> {
 public:
  bool IsLoginSuccess() const { return m_IsLoginSuccess; }
  void SetIsLoginSuccess(bool success) { m_IsLoginSuccess = success; }
  const Ref<UserInfo>& CurUserInfo() const { return m_CurUserInfo; }
  void SetCurUserInfo(Ref<UserInfo> info) { m_CurUserInfo = std::move(info); }
  const std::optional<User_GetUserInfo::DataReceive>& CurLoginInfo() const { return m_CurLoginInfo; }
  void SetCurLoginInfo(std::optional<User_GetUserInfo::DataReceive> info) { m_CurLoginInfo = std::move(info); }

  void UsrGusetRegister() {}
  void UserLogin(const Ref<UserInfo>&, Callback<void(bool)>) {}
  void GameStartCheckLogin() {}
  bool CheckLogin() const { return false; }

 private:
  bool m_IsLoginSuccess = false;
  Ref<UserInfo> m_CurUserInfo;
  std::optional<User_GetUserInfo::DataReceive> m_CurLoginInfo;
};

class LoginMsgRegister : public TSingleton<LoginMsgRegister> {
 public:
  void HandleLoginEvent(const Value&) const;
  void RegisterLoginEvent() const {}
};

}  // namespace Tovane

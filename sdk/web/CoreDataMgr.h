// The client of the account and rewards service: request descriptions, signed parameter sets, query texts, and one
// operation for each call. Only the clock check is sent; the other calls take their arguments and send nothing.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/data/Json.h"
#include "sdk/web/RequestMsgHandle.h"
#include "sdk/web/ServiceMessages.h"

namespace Tovane {

class UserInfo;

class CoreDataMgr : public TSingleton<CoreDataMgr> {
 public:
  // Keys and values, in their own order.
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  using OnTime = Callback<void(const std::optional<std::string>& utcSeconds)>;

  static constexpr double kTimeout = 5;

  HttpRequest GetRequest(const std::string& style, const std::string& url, int retry, float retrySecondsDelay) const;
  void Request(std::optional<HttpRequest> request, RequestMsgHandle::OnData actionData, Action requestEnd,
               bool needToObj) const;

  // Hears exactly once: the server's UTC seconds as text, or nothing when they could not be had.
  void CommonTimeGet(OnTime callBack, int retry = 0, float RetrySecondsDelay = 0);

  // The lower-case MD5 of the salt followed by "key=value&" for each entry in the order of the keys, without the last
  // "&". The values are signed as they are, before any encoding.
  std::string GetSign(const Parameters& parameters) const;

  // "?" and "&key=value" for each entry in its order, each key and value percent-encoded.
  std::string GetAttrInfo(const Parameters& parameters) const;

  std::string GetUrlByType(const std::string&) const { return "url"; }
  bool IsHasInternet() const;

  // Throw DataError.
  template <class T>
  static T ToObject(std::string_view json) {
    return FromJson<T>(json);
  }
  template <class T, class From>
  static T ToObject(const From& object) {
    return FromJson<T>(ToJson(object));
  }

  // The service's other calls: none of them is sent, and none calls back.
  void CommonRegisterGuest(Callback<void(const User_Register_Guest::DataReceive&)>) {}
  void GetUserInfo(const Ref<UserInfo>&, Callback<void(const User_GetUserInfo::DataReceive&)>) {}
  void GetTaskReward(const std::string&, const std::string&, const std::string&,
                     Callback<void(const Reward_GetReward::DataReceive&)>) {}
  void GetTaskRewardDouble(const std::string&, const std::string&, const std::string&,
                           Callback<void(const Reward_GetRewardDouble::DataReceive&)>) {}
};

}  // namespace Tovane

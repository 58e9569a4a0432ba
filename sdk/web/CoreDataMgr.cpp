#include "sdk/web/CoreDataMgr.h"

#include <algorithm>
#include <memory>

#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/services/levels/ServiceSettings.h"
#include "res/saving/EncryptUtil.h"

namespace Tovane {

HttpRequest CoreDataMgr::GetRequest(const std::string& style, const std::string& url, int retry,
                                    float retrySecondsDelay) const {
  return {.url = url, .method = style, .timeout = kTimeout, .retries = retry, .retryDelay = retrySecondsDelay};
}

void CoreDataMgr::Request(std::optional<HttpRequest> request, RequestMsgHandle::OnData actionData, Action requestEnd,
                          bool needToObj) const {
  RequestMsgHandle::Request(std::move(request), std::move(actionData), std::move(requestEnd), needToObj);
}

// Whichever of the two callbacks comes first answers; the end only when the data never came.
void CoreDataMgr::CommonTimeGet(OnTime callBack, int retry, float RetrySecondsDelay) {
  const std::string address = Settings::Read<ServicesSettings>("services").accountAddress + Common_Time_Get::Port_Name;
  const auto pending = std::make_shared<OnTime>(std::move(callBack));
  Request(GetRequest(Common_Time_Get::Port_REQUEST_TYPE, address, retry, RetrySecondsDelay),
          {kNoOwner,
           [pending](const Value& body) { std::exchange(*pending, nullptr)(std::string(Trim(body.ToString()))); }},
          {kNoOwner, [pending] { std::exchange(*pending, nullptr)(std::nullopt); }}, false);
}

std::string CoreDataMgr::GetSign(const Parameters& parameters) const {
  Parameters sorted = parameters;
  std::ranges::stable_sort(sorted, {}, &Parameters::value_type::first);
  std::string text = Settings::Read<ServicesSettings>("services").signSalt;
  for (const auto& [key, value] : sorted) text += key + "=" + value + "&";
  while (text.ends_with('&')) text.pop_back();
  return ToLower(EncryptUtil::Md532(text));
}

std::string CoreDataMgr::GetAttrInfo(const Parameters& parameters) const {
  std::string query = "?";
  for (const auto& [key, value] : parameters) query += "&" + Http::Escape(key) + "=" + Http::Escape(value);
  return query;
}

bool CoreDataMgr::IsHasInternet() const { return Device::IsReachable(); }

}  // namespace Tovane

// Sends one request to the account service and unpacks its envelope, {"code": 0, "msg": "…", "data": {…}}. Failures
// are reported in the log only.
#pragma once

#include <optional>

#include "platform/base/Value.h"
#include "platform/net/Http.h"

namespace Tovane {

struct ResponseContent {
  int code = 0;  // 0 is success.
  std::string msg;
  std::optional<ValueMap> data;  // None when the reply's "data" is no object.
};

namespace RequestMsgHandle {

using OnData = Callback<void(const Value& data)>;

// `actionData` hears the envelope's data, or with `needDeserialize` false the whole body; `requestEnd` runs once after
// every outcome, also when there is no request or no network.
void Request(std::optional<HttpRequest> request, OnData actionData, Action requestEnd, bool needDeserialize);

void HandleResponse(const HttpRequest& request, const HttpResponse& response, const OnData& actionData,
                    bool needDeserialize);
void ResponseDefault(const HttpRequest& request, const ResponseContent& content);

}  // namespace RequestMsgHandle
}  // namespace Tovane

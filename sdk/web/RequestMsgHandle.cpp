#include "sdk/web/RequestMsgHandle.h"

#include "core/helpers/Parsers.h"
#include "core/log/Log.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "sdk/web/BypassCertificate.h"

namespace Tovane::RequestMsgHandle {
namespace {

void LogStatus(const HttpRequest& request, int code) {
  switch (code) {
    case 405: return Log::e("ErrorCode  :  服务端异常");
    case 500:
    case 602: return Log::e("ErrorCode  :  解密后数据不标准{0}  {1}", code, request.url);
    case 600: return Log::e("ErrorCode  :  客户端请求无效");
    case 601: return Log::e("ErrorCode  : 密钥可能过期");
    case 603: return Log::e(" ErrorCode: Please phone time nuclear is modified   时间不对");
    case -1: return Log::e("ErrorCode  :  接口-非正常形式提交");
    default: return Log::e("ErrorCode  :异常 default : {0} url= {1}", code, request.url);
  }
}

}  // namespace

void Request(std::optional<HttpRequest> request, OnData actionData, Action requestEnd, bool needDeserialize) {
  if (!request || !Device::IsReachable()) return requestEnd();
  request->certificateHandler = std::make_shared<Brindlecote::Game::BypassCertificate>();
  const HttpRequest sent = *request;
  Http::Send(std::move(*request),
             {kNoOwner, [sent, actionData, requestEnd, needDeserialize](const HttpResponse& response) {
                if (response.IsNetworkError()) Log::e(": err.StatusCode{0}", response.error);
                if (!response.IsNetworkError()) HandleResponse(sent, response, actionData, needDeserialize);
                requestEnd();
              }});
}

void HandleResponse(const HttpRequest& request, const HttpResponse& response, const OnData& actionData,
                    bool needDeserialize) {
  if (response.status != 200) return LogStatus(request, response.status);
  if (!needDeserialize) return actionData(response.body);

  ResponseContent content;
  try {
    const Value reply = ParseJson(response.body);
    content.code = Helper::RequireInteger<int>(reply["code"].ToString());
    content.msg = reply["msg"].ToString();
    if (reply["data"].GetKind() == Value::Kind::Map) content.data = reply["data"].AsMap();
  } catch (const DataError& error) {
    return Log::e("An unreadable reply from {0}: {1}", request.url, error.what());
  }
  if (content.code != 0) return ResponseDefault(request, content);
  if (request.method == "GET" || request.method == "POST") {
    actionData(content.data ? Value(*content.data) : Value());
  }
}

void ResponseDefault(const HttpRequest& request, const ResponseContent& content) {
  const std::string timeout = request.timeout > 0 ? Format("{0}", request.timeout) : "";
  Log::e("<color=green>{0}</color>",
         Format("请求操作失败 code={0}  mgs={1}  Timeout={2}", content.code, content.msg, timeout));
}

}  // namespace Tovane::RequestMsgHandle

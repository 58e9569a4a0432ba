/*
 * Fetches an address over HTTP and lets the subclass decode the reply into the asset. LoadAsync
 * and a successful download result both lead to DoLoadWork, which queues LoadOverFrames; that
 * polls the transfer once a frame and passes the response to Finish.
 */
#include "res/kinds/WebRes.h"

#include "platform/base/Format.h"
#include "res/files/FilePath.h"
#include "res/files/PathHelper.h"

namespace Tovane {

void WebRes::SetUrl(std::string url) {
  if (!url.empty()) m_Url = std::move(url);
}

std::string WebRes::localResPath() const {
  return FilePath::persistentDataPath4Photo() + Format("Photo_{0}", PathHelper::StringHash(m_Url));
}

void WebRes::LoadAsync() {
  if (CheckLoadAble()) DoLoadWork();
}

void WebRes::DoLoadWork() {
  SetResState(eResState::kWaiting);
  if (IsWanted()) PostLoadTask();
}

void WebRes::OnDownLoadResult(bool result) { result ? DoLoadWork() : OnResLoadFaild(); }

Routine WebRes::LoadOverFrames() {
  const HttpRequest request = MakeRequest();
  m_WWW = Http::Send(request);
  while (!m_WWW->Done()) co_await NextFrame();
  // Empties m_WWW before Finish runs, since a listener told of the result may start another load.
  Finish(request.url, std::exchange(m_WWW, nullptr)->Response());
}

void WebRes::Finish(const std::string& address, const HttpResponse& reply) {
  try {
    if (reply.Failed()) throw DataError(reply.error);
    if (!IsWanted()) return OnResLoadFaild();
    Succeed(Decode(reply.body));
  } catch (const std::exception& error) {
    Fail(Format("Res:{0}, WWW Errors:{1}", address, error.what()));
  }
}

}  // namespace Tovane

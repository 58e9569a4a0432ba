#include "sdk/web/HttpWwwRequest.h"

#include <filesystem>

#include "core/log/Log.h"
#include "platform/base/PlatformLog.h"
#include "platform/net/Certificate.h"
#include "platform/storage/Files.h"
#include "sdk/web/BypassCertificate.h"

namespace Tovane {
namespace {

std::string Encoded(const HttpWwwRequest::Form& fields) {
  std::string body;
  for (const auto& [name, value] : fields)
    body += (body.empty() ? "" : "&") + Http::Escape(name) + "=" + Http::Escape(value);
  return body;
}

// What the caller hears of is answered first, so that a callback that throws loses nothing else.
template <class Decode, class Result>
void Deliver(const HttpResponse& response, Decode decode, const Result& result) {
  result(response.Failed() ? nullptr : decode(response.body));
}

}  // namespace

void HttpWwwRequest::Get(const std::string& url, OnRequest actionResult) {
  HttpRequest request{.url = url};
  request.certificateHandler = std::make_shared<Brindlecote::Game::BypassCertificate>();
  Http::Send(std::move(request), {kNoOwner, [actionResult](const HttpResponse& response) {
                                    if (response.Failed()) return PlatformLog::Info(" end  " + response.error);
                                    actionResult(response);
                                  }});
}

void HttpWwwRequest::Delete(const std::string& url, OnText actionResult) {
  Http::Send({.url = url, .method = "DELETE"}, {kNoOwner, [actionResult](const HttpResponse& response) {
                                                  if (response.Failed())
                                                    PlatformLog::Info(" Completed  " + response.error);
                                                  actionResult(response.body);
                                                }});
}

void HttpWwwRequest::DownloadFile(const std::string& url, const std::string& downloadFilePathAndName,
                                  OnRequest actionResult) {
  Http::Send({.url = url}, {kNoOwner, [actionResult, path = downloadFilePathAndName](const HttpResponse& response) {
                              if (!response.Failed()) {
                                try {
                                  Files::MakeFolder(std::filesystem::path(path).parent_path());
                                  Files::Replace(path, response.body);
                                } catch (const FileError& error) {
                                  return actionResult(HttpResponse{.error = error.what()});
                                }
                              }
                              actionResult(response);
                            }});
}

void HttpWwwRequest::GetTexture(const std::string& url, OnTexture actionResult, bool ownFile) {
  Http::Send({.url = url, .allowFile = ownFile},
             {kNoOwner, [actionResult, url](const HttpResponse& response) {
                std::shared_ptr<Bitmap> texture;
                std::string error = response.error;
                try {
                  if (!response.Failed()) {
                    texture = std::make_shared<Bitmap>(Bitmap::FromPng(response.body));
                  }
                } catch (const DataError& failure) {
                  error = failure.what();
                }
                if (!texture) {
                  Log::e(" error=  {0}", error);
                  Log::e(" error= isNetworkError : {0}", response.IsNetworkError() ? "True" : "False");
                  Log::e(" error=  {0}", url);
                }
                actionResult(texture);
              }});
}

void HttpWwwRequest::GetAssetBundle(const std::string& url, OnBundle actionResult, uint32_t) {
  Http::Send({.url = url}, {kNoOwner, [actionResult](const HttpResponse& response) {
                              std::shared_ptr<Archive> bundle;
                              try {
                                if (!response.Failed()) bundle = Archive::OpenZipInMemory(response.body);
                              } catch (const DataError&) {
                              }
                              actionResult(bundle);
                            }});
}

void HttpWwwRequest::GetAudioClip(const std::string& url, OnAudioClip actionResult, AudioType) {
  Http::Send({.url = url}, {kNoOwner, [actionResult](const HttpResponse& response) {
                              if (response.Failed()) return;
                              std::shared_ptr<AudioClip> clip;
                              try {
                                clip = std::make_shared<AudioClip>(response.body);
                              } catch (const DataError&) {
                                return;
                              }
                              actionResult(clip);
                            }});
}

void HttpWwwRequest::Post(const std::string& serverURL, const Form& lstformData, OnRequest actionResult) {
  Http::Send({.url = serverURL,
              .method = "POST",
              .body = Encoded(lstformData),
              .contentType = "application/x-www-form-urlencoded"},
             {kNoOwner, [actionResult](const HttpResponse& response) { actionResult(response); }});
}

void HttpWwwRequest::UploadByPut(const std::string& url, const std::string& method, const Form& header,
                                 std::string body, OnText actionResult) {
  Http::Send({.url = url, .method = method, .body = std::move(body), .headers = header},
             {kNoOwner, [actionResult](const HttpResponse& response) {
                if (response.Failed()) Log::e("{0}", response.error);
                actionResult(response.body);
              }});
}

void HttpWwwRequest::UploadByPut(std::string, OnBool actionResult) {
  Http::Send({.url = ""}, {kNoOwner, [actionResult](const HttpResponse&) { actionResult(false); }});
}

}  // namespace Tovane

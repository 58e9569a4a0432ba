/*
 * Sends the requests for cloud texts, levels and uploads, and sorts each response into a success
 * or an error callback. All three operations hand Http an Outcomes object, which does the sorting
 * when the response arrives. DownLoad wraps its callbacks to tidy the text and to return the
 * caller's param. Upload needs the storage settings first, and without them it fails before any
 * request is made.
 */
#include "social/cloud/CloudMgr.h"

#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/services/levels/LocalServices.h"
#include "res/config/AppConfig.h"

namespace Tovane {
namespace {

constexpr double kDownloadSeconds = 15;
// A server that drips a byte now and then keeps the stall timer from running out, but not this.
constexpr double kUploadSeconds = 60, kUploadStallSeconds = 20;

void LogFailure(std::string_view message) { Log::e("CloudMgr   :{0}", message); }

struct Outcomes {
  Callback<void(const std::string& body)> success;
  Callback<void(const std::string& errorMsg)> error;
  // A plain function pointer, so that DownLoad can log through PlatformLog::Error while the others
  // keep the CloudMgr prefix.
  void (*logFailure)(std::string_view message) = &LogFailure;

  void operator()(const HttpResponse& response) const {
    if (response.Failed()) return Fail(response.error);
    if (!response.Succeeded()) {
      Log::e("{0}", response.StatusAndError());
      return error(response.StatusAndError());
    }
    // The caller's code runs inside the try, so whatever it throws is logged and turned into an
    // error with an empty text. One response can thus reach both callbacks, the first of them cut
    // short.
    try {
      success(response.body);
    } catch (const std::exception& exception) {
      Fail(exception.what());
    }
  }

  void Fail(std::string_view message) const {
    logFailure(message);
    error("");
  }
};

// Some stored levels have their braces doubled. In sound JSON "}}" closes two objects, and must stay.
std::string Compact(std::string text) {
  // {{"a":1}} is no JSON and becomes {"a":1}, while {"a":{"b":1}} is valid and keeps its closing
  // pair.
  if (!IsValidJson(text)) text = Replace(Replace(text, "{{", "{"), "}}", "}");
  // Goes by characters, not by JSON tokens, so blanks inside quoted texts vanish too: "a b"
  // becomes "ab".
  std::erase_if(text, [](char c) { return c == '\n' || c == '\t' || c == ' '; });
  return text;
}

}  // namespace

void CloudMgr::GetCloudTextRes(const std::string& fileName, OnGetCloudTextSuccess success, OnGetCloudError error) {
  const std::string url = Format("{0}/{1}/{2}", AppConfig::S().cloudUrl(), Device::kApplicationId, fileName);
  Http::Send({.url = url, .timeout = kDownloadSeconds}, {this, Outcomes{std::move(success), std::move(error)}});
}

void CloudMgr::DownLoad(const std::string& url, OnGetCloudTextSuccessWithArgs success, OnGetCloudErrorWithArgs error,
                        Value param) {
  // The lambdas hold copies, because they run after DownLoad has returned. Compact runs within the
  // success callback, so an exception from it also ends in error.
  const Outcomes outcomes{{this, [=](const std::string& body) { success(Compact(body), param); }},
                          {this, [=](const std::string& errorMsg) { error(errorMsg, param); }},
                          &PlatformLog::Error};
  Http::Send({.url = url, .timeout = kDownloadSeconds, .largestReply = kLargestDownload, .followRedirects = false},
             {this, outcomes});
}

void CloudMgr::Upload(const std::string& name, std::string data, Callback<void(const std::string&)> successCB,
                      Action failCB) {
  StorageSettings storage;
  try {
    storage = LocalServices::Storage();
  } catch (const std::exception& exception) {
    LogFailure(exception.what());
    // Put off even with a delay of 0, so that failCB does not run before Upload returns, just as
    // with a real request.
    AfterRealSeconds(0, failCB);
    return;
  }
  const std::string url = storage.AddressOf(name);
  // successCB gets the address that was written to, not the body of the reply. failCB takes no
  // text, so the reason for a failure is found only in the log.
  Http::Send({.url = url,
              .method = "PUT",
              .body = std::move(data),
              .contentType = StorageSettings::kContentType,
              .headers = {{"Authorization", storage.Authorization(name)}},
              .timeout = kUploadSeconds,
              .stallTimeout = kUploadStallSeconds},
             {this, Outcomes{{this, [=] { successCB(url); }}, {this, failCB}}});
}

std::string CloudMgr::ComputeHMAC_SHA1Base64(std::string_view data, std::string_view key) {
  // Hmac takes the key before the data, the reverse of this function's order. The 20 bytes of a
  // SHA-1 digest give 28 characters of Base64.
  return Crypto::ToBase64(Crypto::Hmac(Crypto::Hash::Sha1, key, data));
}

}  // namespace Tovane

// One call for each kind of web request: each returns at once, and its callback runs later on the main thread, at most
// once. A request succeeds when it was answered with a status below 400.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/assets/Archive.h"
#include "platform/audio/AudioClip.h"
#include "platform/net/Http.h"
#include "platform/render/Bitmap.h"

namespace Tovane {

class HttpWwwRequest : public TSingleton<HttpWwwRequest> {
 public:
  // Entries of the key/value store.
  static constexpr char FB_RECORD_LOGIN_STATE[] = "fb_record_login_state";
  static constexpr char FB_RECOARD_LOGIN_NAME[] = "fb_record_login_player_name";

  // The bundle check value that asks for no check.
  static constexpr uint32_t kNoBundleCheck = 4294967295;

  enum class AudioType { WAV };

  using OnRequest = Callback<void(const HttpResponse& request)>;
  using OnText = Callback<void(const std::string& text)>;
  using OnTexture = Callback<void(std::shared_ptr<Bitmap> texture)>;
  using OnBundle = Callback<void(std::shared_ptr<Archive> bundle)>;
  using OnAudioClip = Callback<void(std::shared_ptr<AudioClip> clip)>;
  using OnBool = Callback<void(bool success)>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  // On success only, with the server's certificate checked once more; a failure is logged.
  void Get(const std::string& url, OnRequest actionResult);
  // The answer's body, also after a failure, which is logged.
  void Delete(const std::string& url, OnText actionResult);
  // The body goes to the file, whose folder is made; the callback hears of success and failure alike.
  void DownloadFile(const std::string& url, const std::string& downloadFilePathAndName, OnRequest actionResult);
  // A PNG; none after a failure, which is logged. `ownFile` lets the address be a "file://" one, which only a caller
  // that made it from its own path may set.
  void GetTexture(const std::string& url, OnTexture actionResult, bool ownFile = false);
  // A bundle of ours: a zip. None after a failure.
  void GetAssetBundle(const std::string& url, OnBundle actionResult, uint32_t check = kNoBundleCheck);
  // On success only.
  void GetAudioClip(const std::string& url, OnAudioClip actionResult, AudioType type = AudioType::WAV);
  // The fields as a form; the callback hears of success and failure alike.
  void Post(const std::string& serverURL, const Form& lstformData, OnRequest actionResult);
  // `method` with the headers in their order and the body; the answer's body also after a failure, which is logged.
  void UploadByPut(const std::string& url, const std::string& method, const Form& header, std::string body,
                   OnText actionResult);
  // Has no address to go to, so it answers false.
  void UploadByPut(std::string contentBytes, OnBool actionResult);
};

}  // namespace Tovane

/*
 * Builds the requests to the level service and turns the replies into events or callbacks. Each
 * operation starts from CreateHttpHand, adds its own fields and passes a handler to
 * SendHttpRequestNoencrypt, which calls it with the body or, after a failure, with nothing. The
 * handlers parse through Read and judge by Succeeded, so a lost, unreadable or refused reply
 * mostly ends on the same path. m_Pending is the only state and counts the requests under way.
 */
#include "editor/service/LevelEditorHTTPMgr.h"

#include "core/helpers/DeviceHelpers.h"
#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/services/levels/ServiceSettings.h"
#include "puzzle/Shorthand.h"
#include "res/config/AppConfig.h"
#include "res/game/GameConfig.h"
#include "res/language/I18Mgr.h"
#include "sdk/account/AccountMgr.h"
#include "ui/dialogs/FloatMessage.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr char kGotResult[] = "请求得到结果了";

// Null for a missing reply or one that does not fit the record.
template <class Record>
std::optional<Record> Read(const std::optional<std::string>& reply) {
  if (!reply) return std::nullopt;
  try {
    return FromJson<Record>(*reply);
  } catch (const std::exception& error) {
    Log::e("LevelEditorHTTPMgr: unreadable reply: {0}", error.what());
    return std::nullopt;
  }
}

template <class Record>
bool Succeeded(const std::optional<Record>& reply) {
  // Code 0 is the service's success; a reply that Read could not give counts as a failure too.
  return reply && reply->code == 0;
}

}  // namespace

// Returns a fresh map each time, so callers can add their fields freely. The uid is not part of
// it; the operations that concern this player's own levels or plays set it themselves.
ValueMap LevelEditorHTTPMgr::CreateHttpHand() {
  const std::string device = Device::Id(), version = Device::kApplicationVersion;
  return {{"account_name", device},
          {"machine_id", device},
          {"platform_id", 0},
          {"ipaddr", CustomExtensions::GetLocalIPv4()},
          {"term_type", 2},
          {"cli_version", version},
          {"game_id", 0},
          {"model_type", Device::Name()},
          {"version", Device::OperatingSystem()},
          {"token", ""},
          {"openudid", AccountMgr::S().GetOpenUdid()},
          {"app_ver", version},
          {"language", ToLower(I18Mgr::S().langugePrefix())},
          {"version_num", GameConfig::S().diyVersionNum}};
}

// The port brings its own colon, as ":8099" does, so an empty one leaves the server's address
// unchanged.
std::string LevelEditorHTTPMgr::AddressOf(const std::string& path, const std::string& port) {
  const std::string parameter = Settings::Read<ServicesSettings>("services").accessParameter;
  return "http://" + AppConfig::S().serverIp() + port + "/" + path + "?" + parameter + "=1";
}

std::string LevelEditorHTTPMgr::PublisherMark() {
  constexpr size_t kDigits = 16;
  // 16 digits are the first 8 of the digest's 32 bytes. Lower case matters, since
  // IsOwnLevelAddress compares the text exactly.
  return ToLower(Crypto::ToHex(Crypto::Digest(Crypto::Hash::Sha256, Device::Id()))).substr(0, kDigits);
}

bool LevelEditorHTTPMgr::IsOwnLevelAddress(const std::string& url) {
  const std::vector<std::string_view> pieces = Split(url, '/');
  if (pieces.empty()) return false;
  // For an address ending in "/ab12_1000" the last piece is "ab12_1000" and the publisher "ab12".
  // A name without an underscore is compared whole.
  const std::string_view publisher = Split(pieces.back(), '_').front();
  return publisher == PublisherMark() || publisher == Device::Id();
}

bool LevelEditorHTTPMgr::IsStorageAddress(const std::string& url) {
  return Settings::Read<StorageSettings>("storage").IsObjectAddress(url);
}

void LevelEditorHTTPMgr::SendHttpRequestNoencrypt(const std::string& path, const std::string& json, Handler handler,
                                                  const std::string& port, bool showOverlay) {
  const std::string url = AddressOf(path, port);
  // Cut at the question mark, so the access parameter does not get into the log.
  PlatformLog::Error(url.substr(0, url.find('?')));
  const auto onResponse = [this, handler](const HttpResponse& response) {
    // The count drops before the event goes out, so a listener that reads PendingRequests after
    // the last answer already finds 0.
    --m_Pending;
    SendEvent(EventID::OnHttpResult);
    std::optional<std::string> reply;
    // A request that got no response is only logged, while a bad HTTP status is also shown to the
    // player. The handler receives nothing in both cases.
    if (response.Failed()) {
      Log::e("{0}", response.error);
    } else if (!response.Succeeded()) {
      Log::e("{0}", response.StatusAndError());
      FloatMessage::S().ShowMsg(response.StatusAndError());
    } else {
      Log::i("success");
      reply = response.body;
    }
    try {
      handler(reply);
    } catch (const std::exception& error) {
      Log::e("LevelEditorHTTPMgr: {0}", error.what());
      // A handler that threw while working on a reply is called once more without one, so that its
      // failure path still runs. It may therefore run twice: a list handler whose listener throws
      // sends a second, empty event.
      if (reply) handler(std::nullopt);
    }
  };
  Http::Send({.url = url,
              .method = "POST",
              .body = json,
              .contentType = "application/json",
              .timeout = kTimeoutSeconds,
              .stallTimeout = kTimeoutSeconds},
             {this, onResponse});
  // Counting after Send relies on the answer coming later. An answer within the call would be
  // subtracted before it was added, and the overlay would open after its result.
  ++m_Pending;
  if (showOverlay) UIMgr::S().OpenTopPanel(UIID::WebLoadingPanel);
}

void LevelEditorHTTPMgr::RequestList(const std::string& path, int page, bool withUid) {
  ValueMap body = CreateHttpHand();
  if (withUid) body.Set("uid", Device::Id());
  body.Set("page", page);
  const Handler handler{this, [](const std::optional<std::string>& text) {
                          const auto reply = Read<EditorLevelListResponse>(text);
                          // The event goes out on failure as well, without a page, because the
                          // lobby waits for it to step its page back and release its busy flag.
                          if (!Succeeded(reply)) return SendEvent(EventID::OnGetEditorLevelListSuccess);
                          Log::e(kGotResult);
                          SendEvent(EventID::OnGetEditorLevelListSuccess,
                                    {reply->data ? ToValue(*reply->data) : Value()});
                        }};
  SendHttpRequestNoencrypt(path, WriteJson(body), handler, "", true);
}

void LevelEditorHTTPMgr::GetNewLevelList(int page) { RequestList("api/v1/new_level/list", page, false); }
void LevelEditorHTTPMgr::GetHotLevelList(int page) { RequestList("api/v1/hot_level/list", page, false); }
void LevelEditorHTTPMgr::GetDifLevelList(int page) { RequestList("api/v1/hard_level/list", page, false); }
void LevelEditorHTTPMgr::GetOwnLevelList(int page) { RequestList("api/v1/my_level/list", page, true); }

void LevelEditorHTTPMgr::DelOwnLevel(int level_id) {
  ValueMap body = CreateHttpHand();
  body.Set("uid", Device::Id());
  body.Set("level_id", level_id);
  // The id comes from the request, not from the reply. On failure no event is sent, so the lobby
  // keeps the row.
  const Handler handler{this, [level_id](const std::optional<std::string>& text) {
                          if (!Succeeded(Read<DelLevelResponse>(text))) return;
                          Log::e(kGotResult);
                          SendEvent(EventID::OnDelLevelSuccess, {level_id});
                        }};
  SendHttpRequestNoencrypt("api/v1/level/delete", WriteJson(body), handler, "", true);
}

void LevelEditorHTTPMgr::CreateLevel(const std::string& url, const std::string& userName, Callback<void(int)> success,
                                     Action failure) {
  ValueMap body = CreateHttpHand();
  body.Set("uid", Device::Id());
  body.Set("level_content_url", url);
  body.Set("author", userName);
  const Handler handler{this, [success, failure](const std::optional<std::string>& text) {
                          const auto reply = Read<CreateLevelResponse>(text);
                          // A reply with code 0 but no data also counts as a failure, since there
                          // would be no id to hand on.
                          if (!Succeeded(reply) || !reply->data) {
                            if (failure) failure();
                            return;
                          }
                          Log::e(kGotResult);
                          if (success) success(reply->data->level_id);
                        }};
  SendHttpRequestNoencrypt("api/v1/level/create", WriteJson(body), handler, "", true);
}

void LevelEditorHTTPMgr::UpChallangeLevelInfo(int levelid, int success) {
  Log::e("{0}", levelid);
  ValueMap body = CreateHttpHand();
  body.Set("uid", Device::Id());
  body.Set("level_id", levelid);
  body.Set("is_success", success);
  // The reply is only logged, and the overlay stays away, so the player does not wait for this
  // report.
  const Handler handler{this, [](const std::optional<std::string>& text) {
                          if (Succeeded(Read<DelLevelResponse>(text))) Log::e(kGotResult);
                        }};
  SendHttpRequestNoencrypt("tracking/v1/level/incr_challenge", WriteJson(body), handler, kTrackingPort, false);
}

void LevelEditorHTTPMgr::SearchLevel(int levelid) {
  ValueMap body = CreateHttpHand();
  body.Set("level_id", levelid);
  const Handler handler{this, [](const std::optional<std::string>& text) {
                          const auto reply = Read<SearchLevelResponse>(text);
                          // No readable reply ends the search silently, and a refusal is only
                          // reported; neither sends the event, so the lobby's list stays as it is.
                          // Code 0 without data does send it, with an empty value that the lobby
                          // turns down.
                          if (!reply) return;
                          if (reply->code != 0) return Report("c_creative_search", {{"result", 0}});
                          SendEvent(EventID::OnSearchLevelSuccess, {reply->data ? ToValue(*reply->data) : Value()});
                        }};
  SendHttpRequestNoencrypt("api/v1/level/info", WriteJson(body), handler, "", true);
}

}  // namespace Brindlecote::Game

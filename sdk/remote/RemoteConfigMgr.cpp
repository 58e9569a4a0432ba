/*
 * Runs a refresh as a chain of steps: each entry of m_CheckFuns ends, at once or later, in
 * OnStepFinish, which starts the next one or calls the listener. The first step downloads the
 * files when the last success is old enough, and the second waits on a timer. Reading the tables
 * runs beside the chain, so the listener is tied to the wait and not to the end of the reading.
 * The version and store helpers at the end are independent of the chain.
 */
#include "sdk/remote/RemoteConfigMgr.h"

#include <charconv>

#include "ads/AdsMgr.h"
#include "ads/TDAdConfigTable.h"
#include "core/helpers/Dates.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Session.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "res/config/AppConfig.h"
#include "res/download/HotUpdateRes.h"
#include "res/files/FilePath.h"
#include "res/loading/ResMgr.h"
#include "res/tables/TableMgr.h"
#include "res/update/ResPackageHandler.h"
#include "sdk/SDKConfig.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/remote/TDRemoteConfigTable.h"
#include "social/SocialMgr.h"

namespace Tovane {
namespace {

constexpr const char* kConfigFiles[] = {"app_config.txt", "remote_config.txt", "ad_config.txt"};
constexpr int kExpectedSize = 1000;

// The wait after the download: three ticks of 3 s of game time.
constexpr float kWaitSeconds = 3;
constexpr int kWaitTicks = 3;

// The parts of a dotted version, each a whole number; none when a part is anything else.
std::optional<std::vector<int>> VersionParts(std::string_view version) {
  std::vector<int> parts;
  for (const std::string_view part : Split(Trim(version), '.')) {
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // from_chars stops at the first character that does not fit, so the end is compared too: "3b"
    // would otherwise pass as 3. It accepts a minus sign, hence the test for a negative number,
    // and reports a number too large for int as an error.
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || number < 0) return std::nullopt;
    parts.push_back(number);
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

}  // namespace

void RemoteConfigMgr::Init() {
  // exchange returns the old flag, so the loader and the list of steps are made on the first call
  // only.
  if (std::exchange(m_HasInit, true)) return;
  m_ResLoader = ResLoader::Allocate("RemoteConfig");
  m_CheckFuns = {{this, &RemoteConfigMgr::UpdateConfigFile}, {this, &RemoteConfigMgr::UpdateRemoteAdConfig}};
}

void RemoteConfigMgr::StartChecker(Action listener) {
  Init();
  m_Listener = std::move(listener);
  if (AppConfig::S().isResUpdateActive()) {
    // OnStepFinish counts up before it looks, so -1 leads to step 0, the download. Then come step
    // 1, the wait, and index 2, which equals the size and ends the chain.
    m_CheckIndex = -1;
    OnStepFinish();
  } else {
    // The member is emptied before the call, so a listener that starts another check from inside
    // does not have its new listener wiped.
    std::exchange(m_Listener, nullptr)();
  }
  DataAnalysisMgr::S().CheckRemoteConfig();
}

void RemoteConfigMgr::OnStepFinish() {
  ++m_CheckIndex;
  // A new step must call OnStepFinish exactly once on each path: without it the listener is never
  // called, and a second call skips a step.
  if (m_CheckIndex < static_cast<int>(m_CheckFuns.size())) return m_CheckFuns[m_CheckIndex]();
  std::exchange(m_Listener, nullptr)();
  Log::i("Config Update Finish.");
  DataAnalysisMgr::S().CheckRemoteConfig();
}

void RemoteConfigMgr::UpdateConfigFile() {
  if (CheckNeedUpdateConfigFile()) return DownloadRemoteConfigFile();
  OnStepFinish();
}

bool RemoteConfigMgr::CheckNeedUpdateConfigFile() const {
  const std::string last = KeyValueStore::GetString(KEY_LAST_UPDATE_TIME);
  // The time is stored only after a full success, so a failed download is tried again at the next
  // check. At exactly 10800 seconds the files still count as fresh.
  return last.empty() || TimeHelper::PassSecond(last) > kRefreshSeconds;
}

// Each refresh fetches afresh: the files of an earlier one, still held, would otherwise count as arrived at once.
void RemoteConfigMgr::DownloadRemoteConfigFile() {
  m_ResLoader->ReleaseAllRes();
  for (const char* file : kConfigFiles) AddDownloadFile(file);
  for (const std::string& file : m_ExtendConfigs) AddDownloadFile(file);
  // Starts as true and is cleared by any file that fails, so it must be set before the loading
  // begins.
  m_IsDownloadRemoteSuccess = true;
  m_ResLoader->LoadAsync({this, &RemoteConfigMgr::OnConfigDownloadFinish});
}

void RemoteConfigMgr::AddDownloadFile(const std::string& name) {
  const std::string resName = ResPackageHandler::AssetName2ResName(name);
  m_ResLoader->Add2Load(resName, {this, &RemoteConfigMgr::OnConfigFileDownloadResult});
  // Without a HotUpdateRes under this name, the file stays in the load list but gets no address,
  // target or check.
  if (HotUpdateRes* res = ResMgr::S().GetRes<HotUpdateRes>(resName)) {
    const std::string path = GetAssetRelativePath(name);
    res->SetUpdateInfo(FilePath::persistentDataPath4Res() + path, GetAssetUrl(path), kExpectedSize,
                       &RemoteConfigMgr::ConfigFileValidChecker);
  }
}

// The host's address carries its scheme: a real host is https, and its certificate is checked.
std::string RemoteConfigMgr::GetAssetUrl(const std::string& path) const {
  // With version "1.2" the path after the host is the bundle id, then 1.2, then
  // config/ad_config.txt. An empty version drops its slash as well, so no double slash appears.
  const std::string version(Trim(AppConfig::S().resUpdateVersion()));
  return Format("{0}/{1}/{2}{3}", AppConfig::S().resHostUrl(), Trim(SDKConfig::S().bundleID()),
                version.empty() ? "" : version + "/", path);
}

// Turns down a reply that is no table, such as an HTML error page. Files added through
// AddExtendConfig must begin with "ID" too, in capitals.
bool RemoteConfigMgr::ConfigFileValidChecker(std::string_view bytes) { return bytes.starts_with("ID"); }

void RemoteConfigMgr::OnConfigFileDownloadResult(bool result, IRes& res) {
  if (result) return Log::i("Update Config Success:{0}", res.name());
  m_IsDownloadRemoteSuccess = false;
  Log::w("Update Config Error:{0}", res.name());
}

void RemoteConfigMgr::OnConfigDownloadFinish() {
  // One failed file is enough to skip both the time stamp and the reading of the tables; the chain
  // goes on all the same.
  if (m_IsDownloadRemoteSuccess) {
    KeyValueStore::SetString(KEY_LAST_UPDATE_TIME, std::to_string(Clock::LocalNow().ticks));
    // Posted as a coroutine, so OnStepFinish below does not wait for it. The ad data is rebuilt in
    // OnTableReloadFinish, after both tables are read.
    ResMgr::S().PostIEnumerator(TableMgr::S().ReadAll({TDRemoteConfigTable::metaData(), TDAdConfigTable::metaData()},
                                                      {this, &RemoteConfigMgr::OnTableReloadFinish}));
  }
  OnStepFinish();
}

void RemoteConfigMgr::OnTableReloadFinish() { AdsMgr::S().ReInitAllAdData(); }

void RemoteConfigMgr::UpdateRemoteAdConfig() {
  // An earlier wait that still runs would call OnStepFinish a second time. The wait itself also
  // happens when nothing was downloaded, so a refresh with fresh files still takes 3 times 3, or 9
  // seconds.
  Timer::S().Cancel(m_CancleId);
  m_CancleId = Timer::S().Post2Scale({this,
                                      [this](int tick) {
                                        if (tick == kWaitTicks) OnStepFinish();
                                      }},
                                     kWaitSeconds, kWaitTicks);
}

bool RemoteConfigMgr::CheckAppHasNewVersion() {
  const TDAppConfigTable::ConfigHandler* app = TDAppConfigTable::GetConfigHandler(Device::kApplicationId);
  if (!app || app->version().empty()) return false;
  const std::optional<std::vector<int>> listed = VersionParts(app->version()),
                                        running = VersionParts(Device::kApplicationVersion);
  if (!listed || !running) {
    Log::w("Cannot compare the versions {0} and {1}", app->version(), Device::kApplicationVersion);
    return false;
  }
  // Missing parts count as 0, so 2 and 2.0 are the same version.
  for (size_t i = 0; i < std::max(listed->size(), running->size()); ++i) {
    const int a = i < listed->size() ? (*listed)[i] : 0, b = i < running->size() ? (*running)[i] : 0;
    // The first part that differs decides: for 1.2.1 against 1.2 that is the third, 1 against 0,
    // so the listed version is newer.
    if (a != b) return a > b;
  }
  return false;
}

// The result does not keep the order of versions: 1.10 gives 1.010, which is below the 1.09 of
// 1.9. CheckAppHasNewVersion compares the parts instead.
float RemoteConfigMgr::SafetyParseFloat(const std::string& version) {
  const std::string_view text = Trim(version);
  const size_t dot = text.find('.');
  // Without a dot, find gives npos and substr takes the whole text, so "2" stays 2.
  std::string number(text.substr(0, dot));
  if (dot != std::string_view::npos) {
    std::string rest(text.substr(dot + 1));
    // For 1.2.3 the rest "2.3" becomes "203", and with ".0" before it the number reads 1.0203.
    std::ranges::replace(rest, '.', '0');
    number += ".0" + rest;
  }
  float value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    throw DataError(Format("not a version: {0}", version));
  }
  return value;
}

void RemoteConfigMgr::OpenAppDownloadUrl(const TDAppConfigTable::ConfigHandler* app) {
  if (!app) return;
  // An address in the table goes before the store page, which is opened by the row's identifier.
  if (const std::string url = app->download_url(); !url.empty()) {
    Session::OpenUrl(url);
  } else {
    SocialMgr::S().OpenMarketDownloadPage(app->identifier);
  }
}

}  // namespace Tovane

// Refreshes the tables that the resource host may replace: it downloads "app_config.txt", "remote_config.txt" and
// "ad_config.txt" (and any file added to the list) into the persistent resource folder, at most once every three
// hours, reloads the remote configuration and the ad table from them, and lets the ad manager rebuild its ad data. The
// downloaded copies win whenever a table loads later. Nothing in the game starts it.
//
//   RemoteConfigMgr::S().StartChecker({this, &Boot::OnTablesFresh});
#pragma once

#include <string>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/data/Fields.h"
#include "res/loading/ResLoader.h"
#include "res/tables/TDAppConfigTable.h"

namespace Tovane {

// The answer of a key/value configuration service. Nothing makes or reads one.
struct RemoteConfData {
  std::string app, k, ns, v;
  void Describe(Fields& fields) { FIELDS(app, k, ns, v); }
};

struct RemoteConfResponse {
  RemoteConfData data;
  std::string msg;
  bool success = false;
  void Describe(Fields& fields) { FIELDS(data, msg, success); }
};

class RemoteConfigMgr : public TSingleton<RemoteConfigMgr> {
 public:
  static constexpr char KEY_LAST_UPDATE_TIME[] = "k_lpt123";
  static constexpr int kRefreshSeconds = 10800;

  // Runs the refresh and calls the listener once it ends, whether or not the files came.
  void StartChecker(Action listener);
  void AddExtendConfig(const std::string& fileName) { m_ExtendConfigs.push_back(fileName); }

  // Whether the application table lists a newer version of this application. Versions compare part by part, so 1.10
  // is newer than 1.9 and "2" is 2.0; one that does not read gives false and a line in the log.
  bool CheckAppHasNewVersion();
  void OpenAppDownloadUrl(const TDAppConfigTable::ConfigHandler* app);

  // The dotted version as one number: every part after the first gets a leading "0" in place of its dot, so 1.2.3 gives
  // 1.0203 and 1.10 gives 1.010. Throws DataError on a text that does not read.
  static float SafetyParseFloat(const std::string& version);

  void CheckFirebaseADConfig() {}

  // Where a file comes from and where it goes.
  std::string GetAssetRelativePath(const std::string& name) const { return m_RelativePath + name; }
  std::string GetAssetUrl(const std::string& path) const;

 private:
  void Init();
  void OnStepFinish();
  void UpdateConfigFile();
  bool CheckNeedUpdateConfigFile() const;
  void DownloadRemoteConfigFile();
  void AddDownloadFile(const std::string& name);
  static bool ConfigFileValidChecker(std::string_view bytes);
  void OnConfigFileDownloadResult(bool result, IRes& res);
  void OnConfigDownloadFinish();
  void UpdateRemoteAdConfig();
  void OnTableReloadFinish();

  std::vector<Action> m_CheckFuns;
  int m_CheckIndex = 0;
  std::string m_RelativePath = "config/";
  Ref<ResLoader> m_ResLoader;
  Action m_Listener;
  std::vector<std::string> m_ExtendConfigs;
  bool m_HasInit = false;
  bool m_IsDownloadRemoteSuccess = true;
  int m_CancleId = -1;
};

}  // namespace Tovane

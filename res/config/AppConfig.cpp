/*
 * Finds the application's configuration and applies its log level. The path comes from
 * ProjectPathConfig, so that configuration is loaded first if it is not there yet.
 */
#include "res/config/AppConfig.h"

#include "res/config/ProjectPathConfig.h"

namespace Tovane {

void AppConfig::Describe(Fields& fields) {
  FIELDS(m_ServerIp, m_ServerPort, m_ServerMode, m_AppMode, m_DebugSetting, m_LogLevel, m_IsGuideActive,
         m_IsResUpdateActive, m_ResUpdateVersion, m_CorvelMobAppKey, m_CorvelMobChannelID, m_WebsocketUri, m_CloudUtl,
         m_ResHostUrl, m_IsCloudLanguage, m_IsCloudCashout, m_IsCloudLevel, m_TestServerIp, m_TestWebsocketUri,
         m_KvsServerIp, m_TestKvsServerIp, m_AppCode, m_SaveKey, m_SaveIv);
}

std::optional<AppConfig> AppConfig::LoadInstance() {
  const auto load = [](const std::string& path) {
    return ParseConfigAsset<AppConfig>(LoadConfigAsset(kSection, path));
  };
  // A file that is there but cannot be parsed counts as missing, so the default file is tried for
  // it too. When both fail, nothing is returned and ConfigAsset::S() goes on with the values the
  // members start with.
  if (auto config = load(ProjectPathConfig::S().appConfigPath())) return config;

  Log::w("Not Find App Config, Will Use Default App Config.");
  auto fallback = load(ProjectPathConfig::DEFAULT_APP_CONFIG_PATH);
  if (!fallback) Log::e("Not Find Default App Config File!");
  return fallback;
}

void AppConfig::InitAppConfig() const {
  Log::i("Init[AppConfig]");
  Log::SetLevel(m_LogLevel);
}

}  // namespace Tovane

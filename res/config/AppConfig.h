// The framework's configuration: addresses, modes and switches, from data/resources/Config/AppConfig.json.
#pragma once

#include "res/config/ConfigAsset.h"

namespace Tovane {

NAMED_ENUM(eServerMode, kLocal, kRemote);
// Only TestMode changes which addresses are given out; the other two share the ordinary ones.
NAMED_ENUM(APP_MODE, DebugMode, TestMode, ReleaseMode);

struct DebugSetting {
  std::string m_DumpPath;
  bool m_DumpToScreen = false;
  bool m_DumpToFile = true;

  void Describe(Fields& fields) { FIELDS(m_DumpPath, m_DumpToScreen, m_DumpToFile); }
};

// ConfigAsset::S() keeps the one instance and hands it out by reference, so a change made through
// it is seen by all later callers. The initial values below are what remains when neither
// configuration file can be read.
struct AppConfig : ConfigAsset<AppConfig> {
  // Names both the section of the settings file and the loader that fetches the asset.
  static constexpr char kSection[] = "AppConfig";

  std::string m_ServerIp;
  uint32_t m_ServerPort = 0;
  eServerMode m_ServerMode = eServerMode::kLocal;
  APP_MODE m_AppMode = APP_MODE::DebugMode;
  DebugSetting m_DebugSetting;
  // Has no effect on the log until InitAppConfig is called.
  LogLevel m_LogLevel = LogLevel::Max;
  bool m_IsGuideActive = false;
  bool m_IsResUpdateActive = false;
  std::string m_ResUpdateVersion;
  std::string m_CorvelMobAppKey, m_CorvelMobChannelID;
  std::string m_WebsocketUri;
  std::string m_CloudUtl;    // Scheme and host, without a closing "/".
  std::string m_ResHostUrl;  // The host of the remote tables: scheme and host, without a closing "/".
  bool m_IsCloudLanguage = false;
  bool m_IsCloudCashout = false;
  bool m_IsCloudLevel = false;
  std::string m_TestServerIp, m_TestWebsocketUri;
  std::string m_KvsServerIp, m_TestKvsServerIp;
  std::string m_AppCode;
  // CheckResSettings refuses a settings file that gives either of them fewer than
  // EncryptUtil::kShortestSecret bytes.
  std::string m_SaveKey, m_SaveIv;  // What the save file's key and IV are made from.

  void Describe(Fields& fields);
  static std::optional<AppConfig> LoadInstance();

  // Applies the log level.
  void InitAppConfig() const;

  // The test mode has addresses of its own.
  std::string& serverIp() { return IsTestMode() ? m_TestServerIp : m_ServerIp; }
  // The reference is to the field of the present mode: writing through it in TestMode leaves
  // m_WebsocketUri alone, and a reference kept across SetAppMode still points to the former mode's
  // field.
  std::string& websocketUri() { return IsTestMode() ? m_TestWebsocketUri : m_WebsocketUri; }
  std::string& KvsServerIp() { return IsTestMode() ? m_TestKvsServerIp : m_KvsServerIp; }

  APP_MODE appMode() const { return m_AppMode; }
  // Changes this object only, not a file. The address getters follow from their next call.
  void SetAppMode(APP_MODE mode) { m_AppMode = mode; }
  // The test mode has no port of its own, so this one goes with either server address.
  uint32_t serverPort() const { return m_ServerPort; }
  eServerMode serverMode() const { return m_ServerMode; }
  bool isGuideActive() const { return m_IsGuideActive; }
  bool isResUpdateActive() const { return m_IsResUpdateActive; }
  const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }
  const std::string& CorvelMobAppkey() const { return m_CorvelMobAppKey; }
  const std::string& CorvelMobChannelID() const { return m_CorvelMobChannelID; }
  const std::string& cloudUrl() const { return m_CloudUtl; }
  const std::string& resHostUrl() const { return m_ResHostUrl; }
  bool isCloudLanguage() const { return m_IsCloudLanguage; }
  bool isCloudCashout() const { return m_IsCloudCashout; }
  bool isCloudLevel() const { return m_IsCloudLevel; }
  const std::string& AppCode() const { return m_AppCode; }
  const std::string& dumpPath() const { return m_DebugSetting.m_DumpPath; }
  bool dumpToScreen() const { return m_DebugSetting.m_DumpToScreen; }
  bool dumpToFile() const { return m_DebugSetting.m_DumpToFile; }

 private:
  bool IsTestMode() const { return m_AppMode == APP_MODE::TestMode; }
};

}  // namespace Tovane

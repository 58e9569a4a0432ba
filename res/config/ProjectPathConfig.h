// Where the framework finds its configuration, its interface and its bundles: data/resources/Config/ProjectConfig.json.
#pragma once

#include "res/config/ConfigAsset.h"

namespace Tovane {

class ProjectPathConfig : public ConfigAsset<ProjectPathConfig> {
 public:
  static constexpr char kSection[] = "ProjectConfig";
  static constexpr char DEFAULT_TABLE_EXPORT_PATH[] = "StreamingAssets/config";
  static constexpr char DEFAULT_APP_CONFIG_PATH[] = "Resources/Config/DefaultAppConfig";
  static constexpr char PROJECT_CONFIG_PATH[] = "Resources/Config/ProjectConfig";
  static constexpr char DEFAULT_PROJECT_CONFIG_PATH[] = "Resources/Config/DefaultProjectConfig";

  // For tooling: the scripts that generate one kind of file. This project's tables and messages need none.
  struct Scripts {
    std::string windows, linuxShell, unixShell;

    void Describe(Fields& fields) { FIELDS(windows, linuxShell, unixShell); }
  };

  void Describe(Fields& fields);
  static std::optional<ProjectPathConfig> LoadInstance();

  const std::string& appConfigPath() const { return m_AppConfigPath; }
  const std::string& uiRootPath() const { return m_UIRootPath; }
  const std::string& abRelativePath() const { return m_ABRelativePath; }
  const std::string& abConfigfileName() const { return m_ExportABConfigFile; }
  const std::string& tableFolder() const { return m_TableFolder; }
  const Scripts& tableDataScripts() const { return m_TableDataScripts; }
  const Scripts& tableCodeScripts() const { return m_TableCodeScripts; }
  const Scripts& messageCodeScripts() const { return m_MessageCodeScripts; }
  std::string projectToolsFolder() const;
  std::string exportRootFolder() const { return "StreamingAssets/" + m_ABRelativePath; }
  std::string absExportRootFolder() const;

  // Drops the leading "Resources/".
  static std::string ResourcesPath2Path(std::string_view path);

  // The downloaded bundle where there is one, else the packaged one.
  static std::string AssetBundleName2Url(const std::string& bundleName);
  // Where a downloaded bundle would be.
  static std::string AssetBundleName2ExterUrl(const std::string& bundleName);
  static std::string AssetBundleUrl2Name(std::string_view url);

 private:
  std::string m_AppConfigPath = "Resources/Config/AppConfig";
  std::string m_UIRootPath = "Resources/UI/UIRoot";
  std::string m_ABRelativePath = "Assets/";
  std::string m_ExportABConfigFile = "asset_bindle_config.bin";
  std::string m_TableFolder = "config/";
  std::string m_ProjectToolsFolder = "/../../../Tools/";
  Scripts m_TableDataScripts, m_TableCodeScripts, m_MessageCodeScripts;
};

}  // namespace Tovane

/*
 * Loads the project's paths and builds bundle addresses from them. The static helpers read the
 * shared instance through S(), so the first such call loads the configuration; LoadInstance itself
 * must therefore use only constants and ResourcesPath2Path, which does not need it.
 */
#include "res/config/ProjectPathConfig.h"

#include "platform/assets/AssetStore.h"
#include "platform/base/Strings.h"
#include "platform/storage/Folders.h"
#include "res/files/FilePath.h"

namespace Tovane {

void ProjectPathConfig::Describe(Fields& fields) {
  FIELDS(m_AppConfigPath, m_UIRootPath, m_ABRelativePath, m_ExportABConfigFile, m_TableFolder, m_ProjectToolsFolder,
         m_TableDataScripts, m_TableCodeScripts, m_MessageCodeScripts);
}

// Not through a loader: the resource manager needs these paths to start.
std::optional<ProjectPathConfig> ProjectPathConfig::LoadInstance() {
  const auto load = [](std::string_view path) {
    // The store takes paths below "Resources/", so "Resources/Config/ProjectConfig" is asked for
    // as "Config/ProjectConfig".
    return ParseConfigAsset<ProjectPathConfig>(Resources().Load(ResourcesPath2Path(path)));
  };
  if (auto config = load(PROJECT_CONFIG_PATH)) return config;

  Log::w("Not Find Project Config File, Try Load Default Config.");
  auto fallback = load(DEFAULT_PROJECT_CONFIG_PATH);
  if (!fallback) Log::e("Not Find Default Project Config File!");
  return fallback;
}

std::string ProjectPathConfig::projectToolsFolder() const { return Folders::Package() + m_ProjectToolsFolder; }

std::string ProjectPathConfig::absExportRootFolder() const {
  return FilePath::streamingAssetsPath() + m_ABRelativePath;
}

std::string ProjectPathConfig::ResourcesPath2Path(std::string_view path) {
  constexpr std::string_view kPrefix = "Resources/";
  // Drops the first 10 characters without comparing them, so the path must begin with the prefix.
  // The minimum keeps substr from throwing on a shorter path, which gives an empty string.
  return std::string(path.substr(std::min(kPrefix.size(), path.size())));
}

std::string ProjectPathConfig::AssetBundleName2Url(const std::string& bundleName) {
  return FilePath::GetResPathInPersistentOrStream(S().m_ABRelativePath + bundleName);
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(const std::string& bundleName) {
  // Only joins the parts; whether the bundle has been downloaded is not checked.
  return FilePath::persistentDataPath4Res() + S().m_ABRelativePath + bundleName;
}

std::string ProjectPathConfig::AssetBundleUrl2Name(std::string_view url) {
  // An address that does not contain the packaged root comes back unchanged.
  return Replace(url, S().absExportRootFolder(), "");
}

}  // namespace Tovane

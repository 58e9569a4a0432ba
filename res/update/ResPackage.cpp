/*
 * Builds the local paths and web addresses of one package from its name and relative path. The
 * parts are joined as plain text, so a relative path that is not empty has to bring its own final
 * "/".
 */
#include "res/update/ResPackage.h"

#include <algorithm>

#include "res/config/ProjectPathConfig.h"
#include "res/download/ResUpdateConfig.h"

namespace Tovane {

ResPackage::ResPackage(std::string packageName, std::string relativePath, std::vector<std::string> updateBlackList)
    : m_PackageName(std::move(packageName)),
      m_RelativePath(std::move(relativePath)),
      m_UpdateBlackList(std::move(updateBlackList)) {}

std::string ResPackage::relativeLocalParentFolder() const {
  const size_t slash = m_PackageName.rfind('/');
  // "a/b" gives the relative path plus "a/", and a name without "/" gives the relative path alone.
  return m_RelativePath + (slash == std::string::npos ? "" : m_PackageName.substr(0, slash + 1));
}

const std::string& ResPackage::zipFileName() {
  // Built at the first call and then kept, which is why this method and zipUrl are not const. An
  // empty string means not built yet.
  if (m_ZipFileName.empty()) {
    m_ZipFileName = m_PackageName;
    std::ranges::replace(m_ZipFileName, '/', '_');
    m_ZipFileName += ".zip";
  }
  return m_ZipFileName;
}

std::string ResPackage::configFile() const {
  return m_RelativePath + m_PackageName + "/" + ProjectPathConfig::S().abConfigfileName();
}

std::string ResPackage::GetAssetUrl(const std::string& assetName) {
  return ResUpdateConfig::S().RES_WEB_URL + assetName;
}

std::string ResPackage::zipUrl() { return ResUpdateConfig::S().ZIP_WEB_URL + zipFileName(); }

}  // namespace Tovane

// A package of bundles that can be updated from the web: its name, the folder that it lies in, locally and on the
// server, and the bundles that are never updated.
#pragma once

#include <string>
#include <vector>

namespace Tovane {

class ResPackage {
 public:
  ResPackage(std::string packageName, std::string relativePath, std::vector<std::string> updateBlackList = {});

  const std::string& packageName() const { return m_PackageName; }
  const std::string& relativePath() const { return m_RelativePath; }
  const std::vector<std::string>& updateBlackList() const { return m_UpdateBlackList; }

  std::string relativeLocalPackageFolder() const { return m_RelativePath + m_PackageName; }
  // The relative path and the package name up to its last "/".
  std::string relativeLocalParentFolder() const;
  // "a/b" is "a_b.zip".
  const std::string& zipFileName();
  // The package's manifest.
  std::string configFile() const;
  std::string GetABLocalRelativePath(const std::string& abName) const { return m_RelativePath + abName; }
  static std::string GetAssetUrl(const std::string& assetName);
  std::string zipUrl();

 private:
  std::string m_PackageName;
  std::string m_RelativePath;
  std::string m_ZipFileName;
  std::vector<std::string> m_UpdateBlackList;
};

}  // namespace Tovane

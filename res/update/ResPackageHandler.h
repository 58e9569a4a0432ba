// The update state of one package of bundles: the check against the server's manifest, the passes that fetch the new
// bundles until all have come, and the package as one zip. One step runs at a time; each holds its own loader.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Format.h"
#include "res/download/HotUpdateRes.h"
#include "res/loading/ResLoader.h"
#include "res/manifest/AssetDataTable.h"
#include "res/update/ResPackage.h"
#include "res/update/ResUpdateRecord.h"

namespace Tovane {

class ResPackageHandler : public Object {
 public:
  using Listener = Callback<void(ResPackageHandler& handler)>;

  // A pass over failed bundles waits this long at first, twice as long after each further failure, up to the most.
  static constexpr float kFirstRetrySeconds = 1;
  static constexpr float kLongestRetrySeconds = 60;

  explicit ResPackageHandler(ResPackage package) : m_Package(std::move(package)) {}

  // The resource that downloads an asset of a package.
  static std::string AssetName2ResName(std::string_view assetName) {
    return Format("{0}{1}", HotUpdateRes::PREFIX_KEY, assetName);
  }

  ResPackage& package() { return m_Package; }
  bool updateResult() const { return m_UpdateResult; }
  bool needUpdate() const { return !m_NeedUpdateFileList.empty(); }
  const std::vector<ABUnit>& needUpdateFileList() const { return m_NeedUpdateFileList; }
  float needUpdateFileSize() const { return m_NeedUpdateFileSize; }
  int needUpdateFileCount() const { return m_NeedUpdateFileCount; }
  float alreadyUpdateFileSize() const { return m_AlreadyUpdateFileSize; }
  int alreadyUpdateFileCount() const { return m_AlreadyUpdateFileCount; }
  bool isWorking() const { return static_cast<bool>(m_Loader); }
  static std::string currentUpdateFile();

  // Fetches the server's manifest and lists the bundles that are new or of a later build. Calls back once.
  void CheckUpdateList(Listener callback);
  // Fetches the listed bundles, pass after pass, until all have come; then installs the manifest and calls back once.
  void StartUpdate(Listener callback);
  // Fetches the package as one zip into the download folder. Calls back once, whatever the outcome.
  void DownloadPackage(Listener callback);
  // Unpacks that zip into the resource folder. Calls back once, with the outcome.
  void UnZipPackage(Callback<void(bool success)> callback);

  void Dump() const;
  // The local manifest's bundles, from its last, that the remote one lacks; none when either is missing or empty.
  static std::optional<std::vector<ABUnit>> CalculateDeleteList(const AssetDataTable* local,
                                                                const AssetDataTable* remote);

  // A pass over the bundles that failed.
  void OnFailedStartTimeReach(int count);

 private:
  std::string DownloadedConfigFile() const;
  std::string DownloadedZipFile();
  bool TakeLoader();
  void ReleaseLoader();
  void ApplyUpdateRecord();
  void OnConfigLoaded(bool success);
  // Leaves it empty when it cannot be read or a bundle's name or digest is unfit.
  void ReadRemoteManifest(AssetDataTable& remote) const;
  void StartPass(std::vector<ABUnit> units);
  void OnResLoaded(bool success, IRes& res);
  void OnPassEnd();
  void InstallManifest();

  bool m_UpdateResult = false;
  ResPackage m_Package;
  std::vector<ABUnit> m_NeedUpdateFileList;
  std::map<std::string, ABUnit> m_UpdateUnitMap;
  Ref<ResLoader> m_Loader;
  Listener m_CheckListener, m_DownloadListener, m_UpdateListener;
  std::unique_ptr<ResUpdateRecord> m_Record;
  std::vector<ABUnit> m_UpdateFailedList;
  float m_NeedUpdateFileSize = 0;
  int m_NeedUpdateFileCount = 0;
  float m_AlreadyUpdateFileSize = 0;
  int m_AlreadyUpdateFileCount = 0;
  float m_RetrySeconds = kFirstRetrySeconds;
};

}  // namespace Tovane

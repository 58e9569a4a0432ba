/*
 * Brings one package up to date. CheckUpdateList applies the record of earlier downloads, fetches
 * the server's manifest and lists the bundles to fetch; StartUpdate works through that list, so
 * the check has to come first. Each pass reports every bundle to OnResLoaded and its end to
 * OnPassEnd, which either plans a pass over the failed ones or installs the manifest and calls
 * back. DownloadPackage and UnZipPackage are a separate way, for the package as one zip. m_Loader
 * doubles as the busy mark: it is set while a download runs and empty between passes.
 */
#include "res/update/ResPackageHandler.h"

#include <filesystem>

#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "platform/base/Strings.h"
#include "platform/data/Crypto.h"
#include "platform/storage/Files.h"
#include "res/download/WWWDownloader.h"
#include "res/download/ZipMgr.h"
#include "res/files/FilePath.h"
#include "res/files/PathHelper.h"
#include "res/loading/ResMgr.h"

namespace Tovane {
namespace {

// These stand where a bundle passes the size from its manifest entry, as the manifest and the zip
// have no such entry.
constexpr int kConfigFileSize = 1000;
constexpr int kZipFileSize = 10000;

// A name becomes a path and a record line, so it must stay in its folder and hold no separator of the record.
bool IsSafeUnit(const ABUnit& unit) {
  // An MD5 digest is 16 bytes, so 32 hex digits. A text of another form could never match, and its
  // bundle would be fetched again without end.
  const bool hexadecimal =
      unit.md5.size() == 32 && unit.md5.find_first_not_of("0123456789abcdefABCDEF") == unit.md5.npos;
  return PathHelper::IsConfinedName(unit.abName) && unit.abName.find_first_of(":\r\n") == std::string::npos &&
         hexadecimal && unit.fileSize >= 0;
}

// The bytes are those that the manifest announces.
OnDownloadValidCheck Matches(const ABUnit& unit) {
  // Size and digest are captured by value, because the check runs when the download ends and the
  // caller's list may be gone by then. The size is compared first, which spares hashing bytes of
  // the wrong length. Both digests are lowered, as the manifest may use either case.
  return [size = unit.fileSize, md5 = ToLower(unit.md5)](std::string_view bytes) {
    return std::ssize(bytes) == size && ToLower(Crypto::ToHex(Crypto::Digest(Crypto::Hash::Md5, bytes))) == md5;
  };
}

}  // namespace

std::string ResPackageHandler::currentUpdateFile() { return WWWDownloader::S().targetFile(); }

std::string ResPackageHandler::DownloadedConfigFile() const {
  return FilePath::persistentDownloadCachePath() + m_Package.configFile();
}

std::string ResPackageHandler::DownloadedZipFile() {
  return FilePath::persistentDownloadCachePath() + m_Package.relativeLocalParentFolder() + m_Package.zipFileName();
}

bool ResPackageHandler::TakeLoader() {
  if (m_Loader) {
    Log::w("Package Handler is Working.");
    return false;
  }
  m_Loader = ResLoader::Allocate("ResPackageHolder");
  return true;
}

void ResPackageHandler::ReleaseLoader() {
  // m_Loader is emptied before the recycling, so the handler already counts as free while that
  // runs.
  if (m_Loader) std::exchange(m_Loader, nullptr)->Recycle2Cache();
}

void ResPackageHandler::CheckUpdateList(Listener callback) {
  // Must stand before ApplyUpdateRecord, which replaces m_Record: a running pass still adds its
  // bundles to it in OnResLoaded.
  if (m_Loader) return Log::w("Package Handler is Working.");
  ApplyUpdateRecord();
  TakeLoader();
  m_CheckListener = std::move(callback);
  const std::string name = AssetName2ResName(m_Package.configFile());
  m_Loader->Add2Load(name, {this, [this](bool success, IRes&) { OnConfigLoaded(success); }});
  if (auto* config = ResMgr::S().GetRes<HotUpdateRes>(name)) {
    // Where to fetch from and where to store must be known before LoadAsync starts.
    config->SetUpdateInfo(DownloadedConfigFile(), ResPackage::GetAssetUrl(m_Package.configFile()), kConfigFileSize);
  }
  m_Loader->LoadAsync();
}

// Enters the bundles that earlier passes recorded into the local table, so that the comparison in
// OnConfigLoaded sees them as they are on disk.
void ResPackageHandler::ApplyUpdateRecord() {
  // The old record is closed before another one for the same package is loaded.
  if (m_Record) m_Record->Close();
  m_Record = std::make_unique<ResUpdateRecord>(m_Package);
  m_Record->Load();
  m_Record->ModifyAssetDataTable(AssetDataTable::S());
  m_Record->Close();
}

void ResPackageHandler::OnConfigLoaded(bool success) {
  if (success) {
    m_NeedUpdateFileList.clear();
    m_NeedUpdateFileSize = 0;
    AssetDataTable remote;
    ReadRemoteManifest(remote);
    m_NeedUpdateFileList = ABUnitHelper::CalculateLateList(AssetDataTable::S(), remote, true);
    for (const std::string& refused : m_Package.updateBlackList()) {
      // Searches from the end and removes one entry for each refused name.
      const auto last = std::find_if(m_NeedUpdateFileList.rbegin(), m_NeedUpdateFileList.rend(),
                                     [&refused](const ABUnit& unit) { return unit.abName == refused; });
      // The base of a reverse iterator lies one past its element. For y in x, y, z, `last.base()`
      // is z and `std::next(last).base()` is y, the one to erase.
      if (last != m_NeedUpdateFileList.rend()) m_NeedUpdateFileList.erase(std::next(last).base());
    }
    // Count and size are taken after the refused bundles are gone, so progress is measured against
    // what will really be fetched.
    m_NeedUpdateFileCount = static_cast<int>(m_NeedUpdateFileList.size());
    for (const ABUnit& unit : m_NeedUpdateFileList) m_NeedUpdateFileSize += static_cast<float>(unit.fileSize);
  } else {
    Log::e("Download remote abConfig File Failed.");
  }
  // The loader is released and the listener taken out before the call, so the listener may start
  // the next step, even another check, from inside. It is called after a failed download too, with
  // the list of any earlier check unchanged.
  ReleaseLoader();
  std::exchange(m_CheckListener, nullptr)(*this);
}

// A manifest with a bundle that could lead anywhere is unreadable as a whole: nothing of it is fetched.
void ResPackageHandler::ReadRemoteManifest(AssetDataTable& remote) const {
  remote.LoadPackageFromFile(DownloadedConfigFile());
  const std::vector<ABUnit> units = remote.GetAllABUnit();
  if (const auto unsafe = std::ranges::find_if_not(units, &IsSafeUnit); unsafe != units.end()) {
    Log::e("{0}: the bundle \"{1}\" cannot be installed", DownloadedConfigFile(), unsafe->abName);
    remote.Reset();
  }
}

void ResPackageHandler::StartUpdate(Listener callback) {
  if (!needUpdate()) {
    Log::i("No Update List For Update");
    // With nothing to fetch, the callback runs before StartUpdate returns.
    return callback(*this);
  }
  m_UpdateListener = std::move(callback);
  m_AlreadyUpdateFileSize = 0;
  m_AlreadyUpdateFileCount = 0;
  m_RetrySeconds = kFirstRetrySeconds;
  StartPass(m_NeedUpdateFileList);
}

void ResPackageHandler::StartPass(std::vector<ABUnit> units) {
  if (units.empty() || !TakeLoader()) return;
  // Holds the bundles of this pass only, keyed by resource name, as OnResLoaded is given the
  // resource and not the unit.
  m_UpdateUnitMap.clear();
  for (const ABUnit& unit : units) {
    const std::string name = AssetName2ResName(unit.abName);
    m_UpdateUnitMap[name] = unit;
    m_Loader->Add2Load(name, {this, &ResPackageHandler::OnResLoaded});
    const std::string relative = m_Package.GetABLocalRelativePath(unit.abName);
    if (auto* bundle = ResMgr::S().GetRes<HotUpdateRes>(name)) {
      // Bundles go straight to the resource folder, while the manifest waits in the download
      // folder until all of them have come.
      bundle->SetUpdateInfo(FilePath::persistentDataPath4Res() + relative, ResPackage::GetAssetUrl(relative),
                            unit.fileSize, Matches(unit));
    }
  }
  m_Loader->LoadAsync({this, &ResPackageHandler::OnPassEnd});
}

void ResPackageHandler::OnResLoaded(bool success, IRes& res) {
  const auto unit = m_UpdateUnitMap.find(res.name());
  if (unit == m_UpdateUnitMap.end()) return;
  if (success) {
    // Only successes count, and only failures are fetched again, so no bundle is counted twice
    // over the passes.
    m_AlreadyUpdateFileSize += static_cast<float>(unit->second.fileSize);
    ++m_AlreadyUpdateFileCount;
    // Recorded bundle by bundle, not at the end, so that an update broken off midway keeps what it
    // has already fetched for the next check.
    m_Record->AddRecord(unit->second.abName, unit->second.md5, unit->second.fileSize, unit->second.buildTime);
  } else {
    Log::e("Update Res Failed:{0}", res.name());
    m_UpdateFailedList.push_back(unit->second);
  }
}

// Failed bundles are fetched again, ever more patiently, until they come.
void ResPackageHandler::OnPassEnd() {
  if (!m_UpdateFailedList.empty()) {
    // The next pass takes a loader of its own, and StartPass would turn back if this one were
    // still held.
    ReleaseLoader();
    Log::w("## Try Start Update Failed Res.");
    // The waits are 1, 2, 4, 8, 16, 32 and then 60 seconds. The update listener is not called
    // meanwhile.
    Timer::S().Post2Really({this, &ResPackageHandler::OnFailedStartTimeReach}, m_RetrySeconds);
    m_RetrySeconds = std::min(m_RetrySeconds * 2, kLongestRetrySeconds);
    return;
  }
  // Has to be read before ReleaseLoader empties m_Loader.
  m_UpdateResult = m_Loader->IsAllResLoadSuccess();
  ReleaseLoader();
  if (m_UpdateResult) {
    // An empty list makes needUpdate false, which ResUpdateMgr takes as success.
    m_NeedUpdateFileList.clear();
    m_UpdateUnitMap.clear();
    InstallManifest();
  }
  std::exchange(m_UpdateListener, nullptr)(*this);
}

// The failed list is emptied as it is handed over, so it collects only the failures of the new
// pass.
void ResPackageHandler::OnFailedStartTimeReach(int) { StartPass(std::exchange(m_UpdateFailedList, {})); }

// Runs only after all bundles are in place, so the installed manifest does not announce a bundle
// that is still to come.
void ResPackageHandler::InstallManifest() {
  const std::string installed = FilePath::persistentDataPath4Res() + m_Package.configFile();
  try {
    // The package's folder may not exist yet, and the move does not create it.
    Files::MakeFolder(std::filesystem::path(installed).parent_path());
    Files::Move(DownloadedConfigFile(), installed);
  } catch (const FileError& error) {
    Log::e(error);
  }
  // The bundles are listed in the manifest from here on, so the record of single downloads has
  // served its purpose.
  if (m_Record) m_Record->Delete();
}

void ResPackageHandler::DownloadPackage(Listener callback) {
  if (!TakeLoader()) return;
  // Stored only after the loader is taken, so a call that is turned away cannot replace the
  // listener of a running download.
  m_DownloadListener = std::move(callback);
  const std::string name = AssetName2ResName(m_Package.packageName());
  m_Loader->Add2Load(name);
  if (auto* zip = ResMgr::S().GetRes<HotUpdateRes>(name)) {
    zip->SetUpdateInfo(DownloadedZipFile(), m_Package.zipUrl(), kZipFileSize);
  }
  m_Loader->LoadAsync({this, [this] {
                         ReleaseLoader();
                         std::exchange(m_DownloadListener, nullptr)(*this);
                       }});
}

void ResPackageHandler::UnZipPackage(Callback<void(bool success)> callback) {
  // Unpacks into the parent folder: for "a/b" the entries of the zip have to start with "b/" to
  // land in the package's own folder. The lambdas hold a copy of the callback and nothing of this
  // handler.
  ZipMgr::S().UnZip(
      DownloadedZipFile(), FilePath::persistentDataPath4Res() + m_Package.relativeLocalParentFolder(),
      {kNoOwner, [callback](const std::string&, const std::string&) { callback(true); }},
      {kNoOwner, [callback](const std::string&, const std::string&, const std::string&) { callback(false); }});
}

void ResPackageHandler::Dump() const {
  if (!needUpdate()) return Log::i("Not Need 2 Update");
  std::string text = "#Package:" + m_Package.packageName();
  for (const ABUnit& unit : m_NeedUpdateFileList) text += "\n    :" + unit.ToString();
  Log::i("{0}", text);
}

std::optional<std::vector<ABUnit>> ResPackageHandler::CalculateDeleteList(const AssetDataTable* local,
                                                                          const AssetDataTable* remote) {
  // No value means that there was nothing to compare with, while an empty list means that nothing
  // is to go. Without the test for an empty remote, every local bundle would be listed for
  // deletion.
  if (!local || !remote || remote->GetAllABUnit().empty()) return std::nullopt;
  std::vector<ABUnit> gone = local->GetAllABUnit();
  std::ranges::reverse(gone);
  // With a, b, c local and only b remote, the result is c, a.
  std::erase_if(gone, [remote](const ABUnit& unit) { return remote->GetABUnit(unit.abName) != nullptr; });
  return gone;
}

}  // namespace Tovane

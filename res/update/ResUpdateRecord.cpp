/*
 * Remembers, in a small text file per package, which bundles of an update have arrived. AddRecord
 * appends a line and extends the list in memory; after a restart Load rebuilds that list from the
 * file, and ModifyAssetDataTable carries it into a manifest. Only the list feeds the manifest, so
 * in a new process Load has to come first.
 */
#include "res/update/ResUpdateRecord.h"

#include <algorithm>
#include <filesystem>

#include "core/helpers/Parsers.h"
#include "core/log/Log.h"
#include "platform/base/Reversed.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "res/files/FilePath.h"

namespace Tovane {

std::string ResUpdateRecord::recordFile() const {
  return FilePath::persistentDataPath4Res() + m_Package.relativeLocalPackageFolder() + "/update_config.bin";
}

void ResUpdateRecord::Load() {
  m_UpdateRecordList.clear();
  try {
    const std::string text = Files::Read(recordFile()).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
      const std::vector<std::string_view> fields = Split(line, ':');
      // The newline after the last record leaves an empty piece, and a line cut short may have
      // fewer than four fields; both are passed over without a log entry.
      if (fields.size() < 4) continue;
      try {
        // The file puts size before time, the cell time before size: "a:m:120:99" gives fileSize
        // 120 and buildTime 99.
        m_UpdateRecordList.push_back({std::string(fields[0]), std::string(fields[1]),
                                      Helper::RequireInteger<int64_t>(fields[3]),
                                      Helper::RequireInteger<int>(fields[2])});
      } catch (const DataError& error) {
        Log::e("{0}: {1}", recordFile(), error.what());
      }
    }
  } catch (const std::exception& error) {
    Log::e(error);
  }
}

void ResUpdateRecord::AddRecord(const std::string& name, const std::string& md5, int fileSize, int64_t buildTime) {
  try {
    Files::MakeFolder(std::filesystem::path(recordFile()).parent_path());
    Files::Append(recordFile(), Format("{0}:{1}:{2}:{3}\n", name, md5, fileSize, buildTime));
    // An exception from the append skips this, so a bundle that could not be written is not listed
    // either.
    m_UpdateRecordList.push_back({name, md5, buildTime, fileSize});
  } catch (const std::exception& error) {
    Log::e(error);
  }
}

void ResUpdateRecord::ModifyAssetDataTable(AssetDataTable& manifest) const {
  for (const RecordCell& cell : m_UpdateRecordList) {
    AssetDataPackage* package = nullptr;
    // Searched from the back: if several packages hold the name, the last one is changed. The
    // packages are const here, hence the lookup by key.
    for (const AssetDataPackage& each : Reversed(manifest.allAssetDataPackages())) {
      if (std::ranges::find(each.GetAllABUnit(), cell.name, &ABUnit::abName) != each.GetAllABUnit().end()) {
        package = manifest.GetAssetDataPackage(each.key());
        break;
      }
    }
    if (!package) {
      manifest.AddAssetBundleName({cell.name, {}, cell.md5, cell.buildTime, 1});
      continue;
    }
    AssetDataPackage::SerializeData data = package->GetSerializeData();
    for (ABUnit& unit : data.m_ABUnitArray) {
      if (unit.abName != cell.name) continue;
      unit.md5 = cell.md5;
      unit.buildTime = cell.buildTime;
      unit.fileSize = cell.fileSize;
    }
    package->SetSerizlizeData(data);
  }
}

void ResUpdateRecord::Delete() {
  std::error_code ignored;
  std::filesystem::remove(recordFile(), ignored);
}

}  // namespace Tovane

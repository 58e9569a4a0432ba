// The bundles of an update that have arrived, one line each in the package's "update_config.bin", so that an update
// cut short goes on where it stopped: the next check writes them into the installed manifest first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "res/manifest/AssetDataTable.h"
#include "res/update/ResPackage.h"

namespace Tovane {

class ResUpdateRecord {
 public:
  struct RecordCell {
    std::string name, md5;
    int64_t buildTime = 0;
    int fileSize = 0;
  };

  explicit ResUpdateRecord(ResPackage package) : m_Package(std::move(package)) {}

  std::string recordFile() const;
  const std::vector<RecordCell>& records() const { return m_UpdateRecordList; }

  // Lines that cannot be read are logged and skipped.
  void Load();
  // Appends the line at once. A disk that refuses is logged, and the update goes on.
  void AddRecord(const std::string& name, const std::string& md5, int fileSize, int64_t buildTime);
  // A recorded bundle takes its place in the manifest; one that the manifest lacks joins it, with a size of 1.
  void ModifyAssetDataTable(AssetDataTable& manifest) const;
  void Close() {}
  void Delete();

 private:
  std::vector<RecordCell> m_UpdateRecordList;
  ResPackage m_Package;
};

}  // namespace Tovane

#include "res/saving/DataRecord.h"

#include <charconv>

#include "core/helpers/Parsers.h"
#include "platform/base/Global.h"
#include "platform/base/Strings.h"
#include "platform/storage/KeyValueStore.h"
#include "res/files/FilePath.h"

namespace Tovane {
namespace {

constexpr char kStoreKey[] = "DataRecord";
constexpr int kSignificantDigits = 7;

struct CurrentRecord : std::unique_ptr<IDataRecord> {};

}  // namespace

IDataRecord& DataRecord::S() {
  CurrentRecord& record = Global<CurrentRecord>();
  if (!record) {
    SetInstance(std::make_unique<DataRecord_Default>());
    record->Init();
  }
  return *record;
}

void DataRecord::SetInstance(std::unique_ptr<IDataRecord> record) {
  if (record) Global<CurrentRecord>().swap(record);
}

void DataRecord_Default::Init() {
  m_DataMap.clear();
  SetSerizlizeData(KeyValueStore::GetString(kStoreKey));
}

void DataRecord_Default::Reset() {
  m_DataMap.clear();
  m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
  if (!std::exchange(m_IsMapDirty, false)) return;
  KeyValueStore::SetString(kStoreKey, GetSerializeData());
  KeyValueStore::Save();
}

bool DataRecord_Default::GetBool(std::string_view key, bool defaultValue) const {
  const RecordCell* cell = Find(key);
  return cell ? cell->value == "1" : defaultValue;
}

std::string DataRecord_Default::GetString(std::string_view key, std::string_view defaultValue) const {
  const RecordCell* cell = Find(key);
  return cell ? cell->value : std::string(defaultValue);
}

float DataRecord_Default::GetFloat(std::string_view key, float defaultValue) const {
  const RecordCell* cell = Find(key);
  return cell ? Helper::String2Float(cell->value) : defaultValue;
}

int DataRecord_Default::GetInt(std::string_view key, int defaultValue) const {
  const RecordCell* cell = Find(key);
  return cell ? Helper::String2Int(cell->value) : defaultValue;
}

void DataRecord_Default::SetString(std::string_view key, std::string_view value) {
  Store(key, value);
  m_IsMapDirty = true;
}

void DataRecord_Default::SetFloat(std::string_view key, float value) {
  char text[32];
  SetString(key,
            {text, std::to_chars(text, std::end(text), value, std::chars_format::general, kSignificantDigits).ptr});
}

std::string DataRecord_Default::GetLocalFilePath() { return FilePath::GetPersistentPath("Record/") + "dataRecord.bin"; }

std::string DataRecord_Default::GetSerializeData() const {
  std::string packed;
  for (const RecordCell& cell : m_DataMap) packed += "|" + cell.key + ":" + cell.value;
  return packed;
}

void DataRecord_Default::SetSerizlizeData(std::string_view packed) {
  for (const std::string_view piece : Split(packed, '|')) {
    if (const size_t colon = piece.find(':'); colon != piece.npos)
      Store(piece.substr(0, colon), piece.substr(colon + 1));
  }
}

const DataRecord_Default::RecordCell* DataRecord_Default::Find(std::string_view key) const {
  const auto cell = std::ranges::find(m_DataMap, key, &RecordCell::key);
  return cell == m_DataMap.end() ? nullptr : &*cell;
}

void DataRecord_Default::Store(std::string_view key, std::string_view value) {
  const auto cell = std::ranges::find(m_DataMap, key, &RecordCell::key);
  if (cell == m_DataMap.end()) {
    m_DataMap.push_back({std::string(key), std::string(value)});
  } else {
    cell->value = value;
  }
}

}  // namespace Tovane

/*
 * Reads a record's file and keeps an unreadable one from being lost to later writes. SetAside
 * renames the file and, when that fails, raises m_IsInTheWay; MakeWay tries again on each call and
 * answers false while the flag stands. The refusal notice is shared by all records, so together
 * they tell the player once per run of failures.
 */
#include "res/saving/SaveFile.h"

#include <filesystem>

#include "core/log/Log.h"
#include "platform/base/Global.h"
#include "platform/base/TypeName.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "res/config/AppConfig.h"
#include "res/files/FilePath.h"
#include "res/files/PathHelper.h"
#include "res/saving/EncryptUtil.h"

namespace Tovane {

namespace fs = std::filesystem;

namespace {

struct Refusals {
  Action notice;
  bool told = false;
};

}  // namespace

std::string SaveFile::Folder() { return FilePath::GetPersistentPath("cache/"); }

std::string SaveFile::PathOf(const std::type_info& recordClass) {
  return Folder() + std::to_string(PathHelper::StringHash(FullTypeName(recordClass)));
}

// A missing file gives nothing while an empty one throws, so the caller can tell no save from a
// damaged one.
std::optional<ValueMap> SaveFile::ReadMembers(bool encrypted) const {
  const std::optional<std::string> bytes = Files::Read(m_Path, kLargestFile);
  if (!bytes) return std::nullopt;
  if (bytes->empty()) throw DataError("the file is empty");
  const AppConfig& config = AppConfig::S();
  const Value record =
      ParseStoredJson(encrypted ? EncryptUtil::UnAesStr(*bytes, config.m_SaveKey, config.m_SaveIv) : *bytes);
  if (record.GetKind() != Value::Kind::Map) throw DataError("the file holds no object");
  return record.AsMap();
}

void SaveFile::SetAside(const std::string& why) {
  std::error_code error;
  const auto keptName = [&](int number) { return Format("{0}.unreadable-{1}", m_Path, number); };
  // With "-1" and "-2" taken, the number stops at 3.
  int number = 1;
  while (fs::exists(keptName(number), error)) ++number;

  fs::rename(m_Path, keptName(number), error);
  std::error_code doubt;
  // A failed rename does not matter when the file is known to be missing. Any other answer, a
  // failed status call included, counts as in the way.
  m_IsInTheWay = error && fs::status(m_Path, doubt).type() != fs::file_type::not_found;
  if (!error)
    Log::e("The save could not be read{0}, and was kept as {1}", why.empty() ? "" : " (" + why + ")", keptName(number));
  if (m_IsInTheWay) Log::e("Not saving until {0} can be set aside: {1}", m_Path, error.message());
}

bool SaveFile::MakeWay() {
  // Called to have the folder created; the path it returns is not needed.
  Folder();
  if (m_IsInTheWay) SetAside();
  return !m_IsInTheWay;
}

}  // namespace Tovane

namespace Tovane {

void SaveFile::SetRefusalNotice(Action notice) { Global<Refusals>().notice = std::move(notice); }

void SaveFile::Report(bool saved) {
  Refusals& refusals = Global<Refusals>();
  if (saved) {
    refusals.told = false;
    return;
  }
  // The exchange sets told and gives its old value, so the second of two refusals in a row stops
  // here.
  if (std::exchange(refusals.told, true)) return;
  if (refusals.notice) refusals.notice();
}

}  // namespace Tovane

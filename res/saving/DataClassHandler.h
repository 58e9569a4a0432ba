// The one saved record of class T: an encrypted JSON file in the persistent "cache/" folder, named after the class.
#pragma once

#include <memory>

#include "core/log/Log.h"
#include "platform/base/Global.h"
#include "res/saving/AutoSaver.h"
#include "res/saving/DataDirtyHandler.h"
#include "res/saving/SaveFile.h"
#include "res/saving/SerializeHelper.h"

namespace Tovane {

template <class T>
class DataClassHandler {
 public:
  static constexpr bool ENCRY = true;

  // Null before Load.
  static T* data() { return Kept().record.get(); }

  // Once. Without a file, or with one that cannot be read, the record starts fresh. A member that does not fit takes
  // the value that a fresh record has, and costs the others nothing. A file that could not be read whole is kept beside
  // the new one.
  static void Load() {
    if (data()) return;
    std::optional<ValueMap> members;
    try {
      members = File().ReadMembers(ENCRY);
    } catch (const std::exception& error) {
      return StartAfresh(error.what());
    }
    if (!members) return ResetAsNew();

    Kept().record = std::make_unique<T>();
    const std::vector<std::string> faults = ReadEachMember(*data(), *members, *Fresh());
    for (const std::string& fault : faults) Log::e("The save's member {0} is dropped", fault);
    if (!FinishLoading()) return StartAfresh("");
    if (faults.empty()) return;
    File().SetAside();
    data()->SetDataDirty();
  }

  // Writes a record that has changed. When the disk refuses, it stays marked, the player is told, and the next save
  // tries again.
  static void Save(bool force = false) {
    if (!data() || !(force || data()->GetIsDataDirty())) return;
    const bool saved = File().MakeWay() && SerializeHelper::SerializeJson(dataFilePath(), *data(), ENCRY);
    if (saved) data()->ResetDataDirty();
    SaveFile::Report(saved);
  }

  static void ResetAsNew() {
    Kept().record = Fresh();
    data()->SetDataDirty();
    data()->OnDataLoadFinish();
  }

  static bool autoSave() { return Kept().saver.IsOn(); }
  static void SetAutoSave(bool on) { Kept().saver.SetOn(on); }
  static void EnableAutoSave() { SetAutoSave(true); }
  static void DisableAutoSave() { SetAutoSave(false); }

  static const std::string& dataFilePath() { return File().Path(); }
  static std::string persistentDataPath4Recorder() { return SaveFile::Folder(); }
  static std::string GetDataFilePathByType(const std::type_info& type) { return SaveFile::PathOf(type); }

  // A suffix for the file's name. It counts only before the path is first asked for.
  static void SetFileNameKey(std::string key) { Kept().fileNameKey = std::move(key); }

 private:
  struct State {
    std::unique_ptr<T> record;
    std::optional<SaveFile> file;
    std::string fileNameKey;
    AutoSaver saver{+[] { Save(); }};
  };

  static State& Kept() { return Global<State>(); }

  static SaveFile& File() {
    std::optional<SaveFile>& file = Kept().file;
    return file ? *file : file.emplace(SaveFile::PathOf(typeid(T)) + Kept().fileNameKey);
  }

  static std::unique_ptr<T> Fresh() {
    auto record = std::make_unique<T>();
    record->InitWithEmptyData();
    return record;
  }

  static void StartAfresh(const std::string& why) {
    File().SetAside(why);
    ResetAsNew();
  }

  static bool FinishLoading() {
    try {
      data()->OnDataLoadFinish();
      return true;
    } catch (const std::exception& error) {
      Log::e("{0}", error.what());
      return false;
    }
  }
};

}  // namespace Tovane

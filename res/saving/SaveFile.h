// Where a record is saved. It sees to it that a file which could not be read is never written over.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "platform/base/Callback.h"
#include "platform/base/Value.h"

namespace Tovane {

class SaveFile {
 public:
  explicit SaveFile(std::string path) : m_Path(std::move(path)) {}

  // Created when it is missing.
  static std::string Folder();
  static std::string PathOf(const std::type_info& recordClass);

  const std::string& Path() const { return m_Path; }

  // No save comes near it.
  static constexpr size_t kLargestFile = 16 << 20;

  // The record's members as the file holds them; nothing when there is no file. Throws, saying why, when it is not a
  // regular file, is larger than kLargestFile, or holds no object under the save file's cipher.
  std::optional<ValueMap> ReadMembers(bool encrypted) const;

  // Renames the file, if there is one, to the first free name of "<path>.unreadable-1", "-2" and so on. `why` goes
  // into the line that says so.
  void SetAside(const std::string& why = "");

  // Call it before each write. False for as long as the disk refuses to set an old file aside.
  bool MakeWay();

  // What the player is told when the disk refuses a record: once, and again only after a save has got through. The
  // game sets it; every handler reports how each of its writes went.
  static void SetRefusalNotice(Action notice);
  static void Report(bool saved);

 private:
  std::string m_Path;
  bool m_IsInTheWay = false;
};

}  // namespace Tovane

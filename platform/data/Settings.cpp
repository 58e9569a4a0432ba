/*
 * Holds the parsed settings and the names of the sections that were checked, both shared by all
 * callers. Load reads a file and hands its text to Parse, which replaces the sections.
 * RefuseUnchecked throws for the first section that MarkChecked was not given, so it has to run
 * after the checks.
 */
#include "platform/data/Settings.h"

#include <set>

#include "platform/base/Global.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"

namespace Tovane::Settings {
namespace {

struct Sections {
  ValueMap all;
  std::set<std::string> checked;
};

}  // namespace

void Load(const std::string& path) {
  try {
    constexpr size_t kLargestFile = 1 << 20;
    const std::optional<std::string> text = Files::Read(path, kLargestFile);
    if (!text) throw DataError("no such file");
    Parse(*text);
  } catch (const DataError& error) {
    // Parse knows nothing of the path, so it is put in front here.
    throw DataError(path + ": " + error.what());
  } catch (const FileError& error) {
    throw DataError(error.what());
  }
}

void Parse(std::string_view json) {
  const Value file = ParseJson(json);
  if (file.GetKind() != Value::Kind::Map) throw DataError("expected a JSON object");
  Global<Sections>().all = file.AsMap();
}

const Value& Section(std::string_view name) { return Global<Sections>().all[name]; }

void MarkChecked(std::string_view section) { Global<Sections>().checked.emplace(section); }

void RefuseUnchecked() {
  for (const auto& [name, section] : Global<Sections>().all) {
    if (!Global<Sections>().checked.contains(name)) throw DataError(name + ": no such section");
  }
}

}  // namespace Tovane::Settings

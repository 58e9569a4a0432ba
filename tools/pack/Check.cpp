/*
 * Tries the gathered files one by one and turns the DataError that a bad one raises into a line of
 * the returned list. Tables go through CheckTable; resources and bundled files share one asset
 * check, which picks by path between the template checker and the JSON check. A file stops at its
 * first fault, but the rest are still tried.
 */
#include "tools/pack/Check.h"

#include <set>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "platform/scene/TemplateParser.h"
#include "res/tables/DataStreamReader.h"

namespace Tovane::Pack {
namespace {

using FieldType = DataStreamReader::FieldType;

// An empty cell fits whatever the type. Bool takes integers as well as the two words in either
// case: `TRUE` and `7` fit, `yes` does not.
bool Fits(const std::string& cell, FieldType type) {
  if (cell.empty()) return true;
  switch (type) {
    case FieldType::Int: return ParseNumber<int>(cell).has_value();
    case FieldType::Float: return ParseNumber<float>(cell).has_value();
    case FieldType::Bool: return ParseNumber<int>(cell) || ToLower(cell) == "true" || ToLower(cell) == "false";
    default: return true;
  }
}

// Stricter than the game's reader, which shrugs most of this off. The first column is the key.
void CheckTable(const SourceFile& file) {
  const auto refuse = [&](int row, std::string_view what, const auto&... args) {
    throw DataError(Format("{0}:{1}: {2}", file.origin, row + 1, Format(what, args...)));
  };
  TxtReader table;
  table.ParseData(file.bytes, 0, DataStreamReader::FIELDNAME_ROW);
  if (table.GetRows() < DataStreamReader::SCHEME_ROW_LEN) refuse(table.GetRows(), "expected three header lines");

  std::vector<FieldType> types;
  for (const std::string& word : table.GetARow(DataStreamReader::FILETYPE_ROW)) {
    types.push_back(DataStreamReader::ParseFieldType(word));
    if (types.back() == FieldType::Unkown) refuse(DataStreamReader::FILETYPE_ROW, "\"{0}\" is no type", word);
  }

  std::set<std::string> keys;
  for (int row = 0; row < table.GetRows(); ++row) {
    const TxtReader::LineData& cells = table.GetARow(row);
    // Header rows are measured too, before they are skipped, so by the first data row the type row
    // is known to be full and types[col] below exists.
    if (std::ssize(cells) != table.GetCols()) refuse(row, "{0} cells instead of {1}", cells.size(), table.GetCols());
    if (row < DataStreamReader::SCHEME_ROW_LEN) continue;
    if (!keys.insert(cells.front()).second) refuse(row, "the key \"{0}\" is repeated", cells.front());
    for (size_t col = 0; col < cells.size(); ++col) {
      if (!Fits(cells[col], types[col])) refuse(row, "\"{0}\" does not fit {1}", cells[col], table.GetColName()[col]);
    }
  }
}

void CheckJson(const SourceFile& file) {
  if (!IsValidJson(file.bytes)) throw DataError(file.origin + ":1: malformed JSON");
}

// Syntax and bases. Behaviours and their fields are known only to the game, whose tests load every template.
class TemplateChecker {
 public:
  explicit TemplateChecker(const FileSet& resources) : m_Resources(resources) {}

  // Parses a template once and keeps its outline; the callback comes back here for the base. If A
  // is built from B and B from A, the third call finds A's place taken but still empty, which
  // gives the cycle away.
  const NodeOutline& OutlineOf(const SourceFile& file) {
    const auto [place, isNew] = m_Outlines.try_emplace(&file);
    std::optional<NodeOutline>& outline = place->second;
    if (!isNew && !outline) throw DataError(file.entry + " is built from itself");
    try {
      if (isNew) outline = ParseTemplate(file.bytes, file.origin, [&](auto& name) { return OutlineOf(Base(name)); });
    } catch (const DataError&) {
      // Left in place, the empty outline would make the next template on this base look like a
      // cycle instead of repeating the real error.
      m_Outlines.erase(place);
      throw;
    }
    return *outline;
  }

 private:
  // Searches the resources alone, so a bundled template can be built on one of those but not on
  // another bundled one.
  const SourceFile& Base(const std::string& name) const {
    const auto base = m_Resources.find(ToLower(name));
    if (base == m_Resources.end() || !base->second.entry.ends_with(".tpl")) {
      throw DataError(Format("no template \"{0}\"", name));
    }
    return base->second;
  }

  const FileSet& m_Resources;
  std::map<const SourceFile*, std::optional<NodeOutline>> m_Outlines;  // Empty while it is being parsed.
};

}  // namespace

std::vector<std::string> Check(const Sources& sources) {
  std::vector<std::string> faults;
  const auto checkEach = [&](const FileSet& files, const auto& check) {
    for (const auto& [name, file] : files) {
      try {
        check(file);
      } catch (const DataError& error) {
        faults.emplace_back(error.what());
      }
    }
  };

  TemplateChecker templates(sources.resources);
  const auto checkAsset = [&](const SourceFile& file) {
    if (file.entry.ends_with(".tpl")) templates.OutlineOf(file);
    if (file.entry.starts_with("Config/") && file.entry.ends_with(".json")) CheckJson(file);
  };
  checkEach(sources.tables, CheckTable);
  checkEach(sources.resources, checkAsset);
  for (const auto& [bundle, files] : sources.bundles) checkEach(files, checkAsset);
  return faults;
}

}  // namespace Tovane::Pack

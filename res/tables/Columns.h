// The columns that a row class knows, each with the field it fills: {{"SkinId", &skinId}, {"Cost", &cost}}.
#pragma once

#include <optional>
#include <variant>

#include "res/tables/DataStreamReader.h"

namespace Tovane {

struct Column {
  std::string_view name;
  // An optional text stays absent when the file has no such column.
  std::variant<int*, float*, bool*, std::string*, std::optional<std::string>*> field;
};

using Columns = std::vector<Column>;

DataStreamReader::FieldHeadIndex GetFieldHeadIndex(const Columns& columns);

// Fills the fields from the cursor's row and moves it to the next.
void ReadColumns(DataStreamReader& reader, const std::vector<int>& fieldIndex, const Columns& columns);

}  // namespace Tovane

// The head of a table read without a class of its own: its name and each column's name and type.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "res/tables/DataStreamReader.h"

namespace Tovane {

struct TDUniversallySchemeHeader {
  std::map<std::string, int> fieldTypeIndex;
  std::vector<DataStreamReader::FieldType> fieldTypes;
  std::string tableName;

  // 0 for a name that the table lacks.
  int GetFieldTypeIndex(const std::string& fieldName) const {
    const auto found = fieldTypeIndex.find(fieldName);
    return found == fieldTypeIndex.end() ? 0 : found->second;
  }
};

}  // namespace Tovane

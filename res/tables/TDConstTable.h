// The game's named constants, asked for by the members of an enumeration that has the same names.
#pragma once

#include "res/tables/KeyedTable.h"

namespace Tovane {

struct TDConst {
  static constexpr char kTableName[] = "const";

  int id = 0;
  std::string key, value;
  int IntVal = 0;
  float FloatVal = 0;

  const std::string& StringVal() const { return value; }
  static DataStreamReader::FieldType GetFieldTypeInNew(std::string_view) { return DataStreamReader::FieldType::Unkown; }

  Columns GetColumns() { return {{"Id", &id}, {"Key", &key}, {"Value", &value}}; }
  const std::string& Key() const { return key; }
  void Reset();
};

class TDConstTable : public KeyedTable<TDConst> {
 public:
  static int Count() { return count(); }

  // Files the rows under the numbers of the members that they are named after: InitArrays(NamesOfEnum(ConstType())).
  static void InitArrays(const EnumNames& names);

  // Null for a member that has no row, and with an error for a number beyond the members.
  static const TDConst* GetData(int index);

  static int QueryInt(NamedEnum auto name, int defaultValue = 0) {
    const TDConst* row = GetData(static_cast<int>(name));
    return row ? row->IntVal : defaultValue;
  }

  static float QueryFloat(NamedEnum auto name, float defaultValue = 0) {
    const TDConst* row = GetData(static_cast<int>(name));
    return row ? row->FloatVal : defaultValue;
  }

  static std::string QueryString(NamedEnum auto name, std::string defaultValue = "") {
    const TDConst* row = GetData(static_cast<int>(name));
    return row ? row->value : defaultValue;
  }
};

}  // namespace Tovane

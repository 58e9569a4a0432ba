// A cursor over a table's rows. Line 1 fixes the number of columns, line 2 gives their types and line 3 their names.
#pragma once

#include <map>

#include "platform/base/Math.h"
#include "res/tables/TxtReader.h"

namespace Tovane {

class DataStreamReader {
 public:
  enum class FieldType { Unkown, Int, Float, String, Vector2, Vector3, Bool };

  // Column names, each with the number of the field that takes it.
  using FieldHeadIndex = std::map<std::string, int, std::less<>>;

  static constexpr int FILETYPE_ROW = 1;
  static constexpr int FIELDNAME_ROW = 2;
  static constexpr int SCHEME_ROW_LEN = 3;

  // Throws DataError when a column has no name.
  explicit DataStreamReader(std::string_view bytes);

  int GetRowCount() const { return std::max(0, m_TxtReader.GetRows() - SCHEME_ROW_LEN); }

  // For each column the number of its field, or -1.
  std::vector<int> GetFieldIndex(const FieldHeadIndex& fields) const;

  // The current column; past the last one it moves to the next row and gives -1.
  int MoreFieldOnRow();

  // Each reads the current cell and moves right. They throw DataError when the line is too short.
  std::string ReadString() { return m_TxtReader.ReadString(m_CurRow, TakeColumn()); }
  int ReadInt() { return m_TxtReader.ReadInt(m_CurRow, TakeColumn()); }
  float ReadFloat() { return m_TxtReader.ReadFloat(m_CurRow, TakeColumn()); }
  bool ReadBool() { return m_TxtReader.ReadBool(m_CurRow, TakeColumn()); }
  Vec2 ReadVector2();
  Vec3 ReadVector3();
  void SkipField() { ++m_CurCol; }

  // The current row's cells by position, whatever their names; the cursor moves to the next row.
  const TxtReader::LineData& ReadLine();

  FieldType NextFiledType() const { return m_FieldTypes.at(m_CurCol); }
  const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }
  const TxtReader::LineData& GetSchemeName() const { return m_TxtReader.GetColName(); }
  void SkipSchemeName() { m_CurRow += SCHEME_ROW_LEN; }

  // Logs the columns that no field takes and the fields that have no column.
  void CheckFieldMatch(const FieldHeadIndex& fields, std::string_view tableName) const;

  static FieldType ParseFieldType(std::string_view word);

 private:
  const std::string& TakeColumn() { return GetSchemeName().at(m_CurCol++); }

  TxtReader m_TxtReader;
  std::vector<FieldType> m_FieldTypes;  // One for each column.
  int m_CurRow = SCHEME_ROW_LEN;
  int m_CurCol = 0;
};

}  // namespace Tovane

/*
 * Parses a table's text into cells and walks them with one cursor, which starts on the row after
 * the three head lines. Columns are matched to fields by GetFieldIndex; MoreFieldOnRow then tells
 * the position, and each single-cell read or skip moves right by one.
 */
#include "res/tables/DataStreamReader.h"

#include "core/helpers/Parsers.h"
#include "core/log/Log.h"

namespace Tovane {

DataStreamReader::DataStreamReader(std::string_view bytes) {
  m_TxtReader.ParseData(bytes, 0, FIELDNAME_ROW);
  // A text with fewer than three lines leaves no field types and a row count of 0.
  if (m_TxtReader.GetRows() < SCHEME_ROW_LEN) return;
  if (std::ssize(GetSchemeName()) < m_TxtReader.GetCols()) throw DataError("line 3 does not name every column");

  const TxtReader::LineData& types = m_TxtReader.GetARow(FILETYPE_ROW);
  for (int col = 0; col < m_TxtReader.GetCols(); ++col) {
    m_FieldTypes.push_back(col < std::ssize(types) ? ParseFieldType(types[col]) : FieldType::Unkown);
  }
}

DataStreamReader::FieldType DataStreamReader::ParseFieldType(std::string_view word) {
  if (word == "int") return FieldType::Int;
  if (word == "float") return FieldType::Float;
  if (word == "string") return FieldType::String;
  return word == "bool" ? FieldType::Bool : FieldType::Unkown;
}

std::vector<int> DataStreamReader::GetFieldIndex(const FieldHeadIndex& fields) const {
  std::vector<int> numbers;
  for (size_t col = 0; col < m_FieldTypes.size(); ++col) {
    const auto field = fields.find(GetSchemeName()[col]);
    numbers.push_back(field == fields.end() ? -1 : field->second);
  }
  return numbers;
}

// Only looks while the row has cells left: with three columns it gives 2 until that cell is read,
// then starts the next row and gives -1.
int DataStreamReader::MoreFieldOnRow() {
  if (m_CurCol < std::ssize(m_FieldTypes)) return m_CurCol;
  ++m_CurRow;
  m_CurCol = 0;
  return -1;
}

Vec2 DataStreamReader::ReadVector2() { return Helper::String2Vector2(ReadString()); }
Vec3 DataStreamReader::ReadVector3() { return Helper::String2Vector3(ReadString()); }

const TxtReader::LineData& DataStreamReader::ReadLine() {
  m_CurCol = 0;
  return m_TxtReader.GetARow(m_CurRow++);
}

void DataStreamReader::CheckFieldMatch(const FieldHeadIndex& fields, std::string_view tableName) const {
  for (const std::string& name : GetSchemeName()) {
    if (!fields.contains(name)) Log::w("Found a new Field :{0} In {1}", name, tableName);
  }
  for (const auto& [name, number] : fields) {
    if (m_TxtReader.GetColIndex(name) < 0) Log::e("Field :{0}  removed In {1}", name, tableName);
  }
}

}  // namespace Tovane

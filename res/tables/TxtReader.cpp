/*
 * Turns a tab-separated table into rows of strings and reads typed values out of them by row
 * number and column name. ParseData must run first, as it fills the rows and column names that
 * everything else reads. The scalar and array readers all go through ReadString, and so through
 * GetData, which finds the column and fetches the cell. Conversion happens anew at each read,
 * since only text is stored.
 */
#include "res/tables/TxtReader.h"

#include "core/helpers/Parsers.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Tovane {
namespace {

// Keeps the order of the pieces and gives one number for each, so an empty list stays empty.
template <class Number>
std::vector<Number> ParseEach(const std::vector<std::string>& pieces, auto parse) {
  std::vector<Number> numbers;
  for (const std::string& piece : pieces) numbers.push_back(parse(piece));
  return numbers;
}

}  // namespace

// Row 0 is line `startLine` of the text, so with startLine 3 the fourth line is read as row 0. The
// column names may come from a line before that, which is then not a row itself.
bool TxtReader::ParseData(std::string_view text, int startLine, int colNameLine) {
  *this = {};
  if (text.empty()) return false;
  // Without this, the line end after the last row would count as one more, empty row.
  if (text.ends_with('\n')) text.remove_suffix(1);

  int index = 0;
  for (std::string_view line : Split(text, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::vector<std::string_view> cells = Split(line, '\t');
    // The first line sets the column count, whichever line holds the names.
    if (index == 0) m_ColCount = static_cast<int>(cells.size());
    if (index == colNameLine) m_ColName.assign(cells.begin(), cells.end());
    if (index >= startLine) m_Lines.emplace_back(cells.begin(), cells.end());
    ++index;
  }
  return true;
}

int TxtReader::GetColIndex(std::string_view colName) const {
  // The first of two equal names wins.
  const auto name = std::ranges::find(m_ColName, colName);
  return name == m_ColName.end() ? -1 : static_cast<int>(name - m_ColName.begin());
}

// The view points into m_Lines, so it holds only until the next ParseData.
std::optional<std::string_view> TxtReader::GetData(int row, std::string_view colName) const {
  const int col = GetColIndex(colName);
  if (col < 0 || row < 0 || row >= GetRows()) return std::nullopt;
  return GetField(row, col);
}

const std::string& TxtReader::GetField(int row, int col) const {
  const LineData& line = GetARow(row);
  if (col >= std::ssize(line)) throw DataError(Format("line {0} has no cell {1}", row + 1, col + 1));
  return line.at(col);
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
  return std::string(GetData(row, colName).value_or(""));
}

int TxtReader::ReadInt(int row, std::string_view colName) const { return Helper::String2Int(ReadString(row, colName)); }

int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
  return Helper::String2Int64(ReadString(row, colName));
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
  return Helper::String2Float(ReadString(row, colName));
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
  return Helper::String2Bool(ReadString(row, colName));
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view colName, char separator) const {
  const std::string cell = ReadString(row, colName);
  // Tested before the split, so that such a cell gives no elements at all instead of pieces to be
  // parsed.
  if (!Helper::IsConfigStringValid(cell)) return {};
  const std::vector<std::string_view> pieces = Split(cell, separator);
  // The pieces are views into the local `cell`, so they must become strings before it goes.
  return {pieces.begin(), pieces.end()};
}

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view colName, char separator) const {
  return ParseEach<int>(ReadStringArray(row, colName, separator), Helper::String2Int);
}

std::vector<int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char separator) const {
  return ParseEach<int64_t>(ReadStringArray(row, colName, separator), Helper::String2Int64);
}

}  // namespace Tovane

// Splits a table's text into lines at LF (or CR LF) and into cells at TAB. There is no quoting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovane {

class TxtReader {
 public:
  using LineData = std::vector<std::string>;

  // Keeps the lines from `startLine` on and takes the column names from `colNameLine`. False when there is no text.
  bool ParseData(std::string_view text, int startLine, int colNameLine);

  int GetColIndex(std::string_view colName) const;

  // Nothing for an unknown row or column. Throws DataError for a line that is too short to reach the column.
  std::optional<std::string_view> GetData(int row, std::string_view colName) const;

  // A missing or malformed cell reads as empty, 0 or false.
  std::string ReadString(int row, std::string_view colName) const;
  int ReadInt(int row, std::string_view colName) const;
  int64_t ReadInt64(int row, std::string_view colName) const;
  float ReadFloat(int row, std::string_view colName) const;
  bool ReadBool(int row, std::string_view colName) const;
  std::vector<std::string> ReadStringArray(int row, std::string_view colName, char separator) const;
  std::vector<int> ReadIntArray(int row, std::string_view colName, char separator) const;
  std::vector<int64_t> ReadInt64Array(int row, std::string_view colName, char separator) const;

  const std::string& GetField(int row, int col) const;
  const LineData& GetARow(int row) const { return m_Lines.at(row); }
  int GetCols() const { return m_ColCount; }
  int GetRows() const { return static_cast<int>(m_Lines.size()); }
  const LineData& GetColName() const { return m_ColName; }

 private:
  std::vector<LineData> m_Lines;
  LineData m_ColName;
  int m_ColCount = 0;
};

}  // namespace Tovane

/*
 * Matches a file's columns to a row's fields by name, so their order in the file does not matter.
 * GetFieldHeadIndex numbers the fields, the reader turns that into one number per file column, and
 * ReadColumns uses it to fill a row cell by cell.
 */
#include "res/tables/Columns.h"

namespace Tovane {
namespace {

struct CellReader {
  DataStreamReader& reader;

  void operator()(int* field) const { *field = reader.ReadInt(); }
  void operator()(float* field) const { *field = reader.ReadFloat(); }
  void operator()(bool* field) const { *field = reader.ReadBool(); }
  void operator()(std::string* field) const { *field = reader.ReadString(); }
  void operator()(std::optional<std::string>* field) const { *field = reader.ReadString(); }
};

}  // namespace

DataStreamReader::FieldHeadIndex GetFieldHeadIndex(const Columns& columns) {
  DataStreamReader::FieldHeadIndex numbers;
  // The size before insertion is the number, so the first column gets 0 and the second 1.
  for (const Column& column : columns) numbers.emplace(column.name, numbers.size());
  return numbers;
}

void ReadColumns(DataStreamReader& reader, const std::vector<int>& fieldIndex, const Columns& columns) {
  for (int col = reader.MoreFieldOnRow(); col >= 0; col = reader.MoreFieldOnRow()) {
    // Both branches must move the cursor by one cell, or the loop would not end.
    if (fieldIndex[col] < 0) {
      reader.SkipField();
    } else {
      std::visit(CellReader{reader}, columns[fieldIndex[col]].field);
    }
  }
}

}  // namespace Tovane

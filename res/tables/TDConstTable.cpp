/*
 * Keeps a second view of the constants, indexed by enumeration number, so a query needs no text
 * lookup. InitArrays copies the rows, so it has to run again after a parse for the view to follow
 * the table.
 */
#include "res/tables/TDConstTable.h"

#include "core/helpers/Parsers.h"

namespace Tovane {
namespace {

struct ArrayView : std::vector<std::optional<TDConst>> {};

}  // namespace

void TDConst::Reset() {
  IntVal = Helper::String2Int(value);
  FloatVal = Helper::String2Float(value);
}

void TDConstTable::InitArrays(const EnumNames& names) {
  ArrayView& view = Global<ArrayView>();
  view.clear();
  for (const auto& [name, number] : names.Members()) {
    // Member number 4 grows the view to 5 places; numbers without a row stay empty.
    if (number >= std::ssize(view)) view.resize(number + 1);
    if (const TDConst* row = Find(name); row && number >= 0) view[number] = *row;
  }
}

const TDConst* TDConstTable::GetData(int index) {
  const ArrayView& view = Global<ArrayView>();
  if (index >= 0 && index < std::ssize(view)) return view[index] ? &*view[index] : nullptr;
  Log::e("Can't find key {0} in TDConst", index);
  return nullptr;
}

}  // namespace Tovane

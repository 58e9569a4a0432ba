// Objects as XML: one element for each member, and within an array's one for each item. A null member is left out.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/data/RecordClass.h"

namespace Tovane {

std::string WriteXmlRecords(const Value& object, const RecordClass& root);

// Reads what the function above writes, however it is indented. Throws DataError.
Value ReadXmlRecords(std::string_view text, const RecordClass& root);

}  // namespace Tovane

// Object graphs in the binary record format that is published as [MS-NRBF]. An object is a map of its members.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/data/RecordClass.h"

namespace Tovane {

// A file that holds a class which its reader did not ask for.
struct ForeignClassError : DataError {
  using DataError::DataError;
};

std::string WriteBinaryRecords(const Value& object, const RecordClass& root);

// Decodes `root` and the classes of its members, and no others. Safe for bytes from anywhere: throws DataError.
Value ReadBinaryRecords(std::string_view bytes, const RecordClass& root);

}  // namespace Tovane

// Enumerations found by their full type name ("Tovane.EngineUI", "Brindlecote.Game.EventID"), so that a data file can
// name a member of one. Nothing registers itself; each folder's register function adds its own.
#pragma once

#include <string_view>

#include "platform/base/Enum.h"
#include "platform/base/TypeName.h"

namespace Tovane::NamedEnums {

void Add(std::string fullName, const EnumNames& names);

template <NamedEnum... Es>
void Register() {
  (Add(FullTypeName(typeid(Es)), NamesOfEnum(Es{})), ...);
}

// The member's number. Throws DataError, with a text that says what is wrong, for an unknown type or member.
int Parse(std::string_view typeName, std::string_view memberName);

}  // namespace Tovane::NamedEnums

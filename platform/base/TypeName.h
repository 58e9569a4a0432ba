// The names of classes, as logs, templates and saved files spell them.
#pragma once

#include <string>
#include <typeinfo>

namespace Tovane {

// A symbol as the source spells it.
std::string Demangle(const char* symbol);

// "Brindlecote.Game.GameData"
std::string FullTypeName(const std::type_info& type);

// "GameData"
std::string ShortTypeName(const std::type_info& type);

}  // namespace Tovane

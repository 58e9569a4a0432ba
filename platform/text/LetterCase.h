// Upper and lower case in every script that has them, whatever the player's locale.
#pragma once

#include <string>
#include <string_view>

namespace Tovane::LetterCase {

std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

// Only the first letter changes.
std::string Capitalized(std::string_view text);

}  // namespace Tovane::LetterCase

// What the choice of fonts and of line breaks needs to know about writing systems.
#pragma once

#include <string_view>
#include <vector>

namespace Tovane {

// Alphabetic is Latin, Greek and Cyrillic; Ideographic takes in kana and the punctuation that goes with them.
enum class Script { Other, Alphabetic, Arabic, Devanagari, Thai, Ideographic, Hangul };

Script ScriptOf(char32_t character);

// A combining accent, a joiner or a variation selector: it belongs to the character before it.
bool IsJoining(char32_t character);

bool IsSpace(char32_t character);

// Whether lines of it need more room, for marks above and below.
bool IsTall(Script script);

// For each character, whether a line may start with it.
std::vector<bool> FindLineStarts(std::u32string_view paragraph);

}  // namespace Tovane

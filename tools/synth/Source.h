// The text form that instruments and scores share: lines of words, where a word that begins with '#' starts a comment.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlecote::Synth {

// A fault in a source file. Its text is "file:line: what".
class SourceError : public std::runtime_error {
 public:
  SourceError(std::string_view place, std::string_view what);
};

struct Line {
  std::string place;               // "file:line"
  std::vector<std::string> words;  // Never empty.

  const std::string& Keyword() const { return words.front(); }
  void ExpectArguments(size_t count) const;

  // Reads `word` as a number from `least` to `most`.
  double Number(std::string_view word, double least, double most) const;

  [[noreturn]] void Fail(std::string_view what) const { throw SourceError(place, what); }
};

// The lines of `text` that hold something. `file` names it in errors.
std::vector<Line> SplitLines(std::string_view file, const std::string& text);

}  // namespace Brindlecote::Synth

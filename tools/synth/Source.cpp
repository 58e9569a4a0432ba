/*
 * Cuts source text into lines of words and reads their arguments. Each line carries its place, so
 * that a fault found long after the split can still name it.
 */
#include "tools/synth/Source.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace Brindlecote::Synth {

SourceError::SourceError(std::string_view place, std::string_view what)
    : std::runtime_error(fmt::format("{}: {}", place, what)) {}

void Line::ExpectArguments(size_t count) const {
  // The keyword is a word too, hence the one more.
  if (words.size() != count + 1) Fail(fmt::format("'{}' takes {} value(s)", Keyword(), count));
}

double Line::Number(std::string_view word, double least, double most) const {
  double number = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // Parsing stops at the first character that doesn't fit, so "3x" is caught by the stop before
  // the end. NaN fails both comparisons.
  const bool valid = error == std::errc() && stop == end && number >= least && number <= most;
  if (!valid) Fail(fmt::format("'{}' is not a number from {} to {}", word, least, most));
  return number;
}

std::vector<Line> SplitLines(std::string_view file, const std::string& text) {
  std::vector<Line> lines;
  std::istringstream rows(text);
  std::string row;
  // Blank lines are counted though they are dropped, which keeps the numbers true to the file.
  for (int number = 1; std::getline(rows, row); ++number) {
    Line line{.place = fmt::format("{}:{}", file, number)};
    std::istringstream words(row);
    // Only a leading '#' starts a comment, so the note "F#5" stays whole.
    for (std::string word; words >> word && !word.starts_with('#');) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace Brindlecote::Synth

/*
 * Splits one command line into a name and its arguments, looks the name up in a table merged from
 * three groups, and turns the outcome into a reply. The argument readers share one view that
 * shrinks from the left, so their call order is the word order. A standard exception thrown by a
 * command becomes a reply with "ok" false.
 */
#include "tools/drive/Driver.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Brindlecote::Drive {
namespace {

// No time or place that makes sense is anywhere near it.
constexpr double kLargestNumber = 1e6;

}  // namespace

std::string Arguments::Word() {
  // A blank remainder gives npos, which the min cuts to the size, since remove_prefix past the end
  // is undefined.
  m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(" \t"), m_Rest.size()));
  const std::string word(m_Rest.substr(0, m_Rest.find_first_of(" \t")));
  if (word.empty()) throw Refusal("an argument is missing");
  // One separator goes with the word, so "type  hi" leaves " hi" for Rest, its second space kept.
  m_Rest.remove_prefix(std::min(word.size() + 1, m_Rest.size()));
  return word;
}

int Arguments::Whole() {
  const std::string word = Word();
  if (const auto number = ParseNumber<int>(word)) return *number;
  throw Refusal(Format("\"{0}\" is not a whole number", word));
}

double Arguments::Number() {
  const std::string word = Word();
  // NaN would fail the comparison too, and be refused like a number that is too large.
  if (const auto number = ParseNumber<double>(word); number && std::abs(*number) <= kLargestNumber) return *number;
  throw Refusal(Format("\"{0}\" is not a number within range", word));
}

bool Arguments::OnOrOff() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw Refusal(Format("\"{0}\" is neither on nor off", word));
  return word == "on";
}

std::string Arguments::Rest() { return std::string(std::exchange(m_Rest, {})); }

void Arguments::End() const {
  if (!Trim(m_Rest).empty()) throw Refusal(Format("\"{0}\" is too much", Trim(m_Rest)));
}

Driver::Driver() : m_Commands(InputCommands()) {
  m_Commands.merge(ScreenCommands());
  m_Commands.merge(GameCommands());
}

Value Driver::Run(std::string_view line) const {
  try {
    if (Trim(line).empty()) throw Refusal("no command");
    if (line.ends_with('\r')) line.remove_suffix(1);
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = m_Commands.find(name);
    if (command == m_Commands.end()) throw Refusal(Format("no command \"{0}\"", name));

    ValueMap reply{{"ok", true}};
    for (const auto& [key, value] : command->second(arguments)) reply.Set(key, value);
    return reply;
  } catch (const std::exception& error) {
    return ValueMap{{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace Brindlecote::Drive

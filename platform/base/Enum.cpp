/*
 * Parses the text of an enum declaration into pairs of name and value, then searches them linearly
 * in either direction. The names are views, so the declaration's text must outlive the object.
 */
#include "platform/base/Enum.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace Tovane {

EnumNames::EnumNames(std::string_view declaration) {
  int next = 0;
  for (std::string_view member : Split(declaration, ',')) {
    const size_t equals = member.find('=');
    // An explicit value restarts the count: "Free, Animating, Die = 5" gives 0, 1 and 5. Text that
    // is no number makes value() throw.
    if (equals != member.npos) next = ParseNumber<int>(Trim(member.substr(equals + 1))).value();
    const std::string_view name = Trim(member.substr(0, equals));
    if (!name.empty()) m_Members.emplace_back(name, next++);
  }
}

std::string EnumNames::NameOf(int value) const {
  const auto member = std::ranges::find(m_Members, value, &Member::second);
  return member == m_Members.end() ? std::to_string(value) : std::string(member->first);
}

std::optional<int> EnumNames::Find(std::string_view name) const {
  const auto member = std::ranges::find(m_Members, name, &Member::first);
  return member == m_Members.end() ? std::nullopt : std::optional(member->second);
}

bool EnumNames::Has(int value) const { return std::ranges::count(m_Members, value, &Member::second) > 0; }

}  // namespace Tovane

// Enumerations that know their members' names, for logs and data files.
//
//   NAMED_ENUM(GameRoundState, Free, Animating, Die = 5);
//
// Use it at namespace scope, with decimal values only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#define NAMED_ENUM(Name, ...)                                            \
  enum class Name { __VA_ARGS__ };                                       \
  [[maybe_unused]] inline const ::Tovane::EnumNames& NamesOfEnum(Name) { \
    static const ::Tovane::EnumNames names(#__VA_ARGS__);                \
    return names;                                                        \
  }                                                                      \
  static_assert(true)

namespace Tovane {

class EnumNames {
 public:
  using Member = std::pair<std::string_view, int>;

  explicit EnumNames(std::string_view declaration);

  // The member's name, or the decimal number where there is no such member.
  std::string NameOf(int value) const;
  std::optional<int> Find(std::string_view name) const;
  bool Has(int value) const;
  const std::vector<Member>& Members() const { return m_Members; }

 private:
  std::vector<Member> m_Members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  NamesOfEnum(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
  return NamesOfEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = NamesOfEnum(E{}).Find(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// False for a number from outside that names no member.
template <NamedEnum E>
bool IsEnumMember(E value) {
  return NamesOfEnum(value).Has(static_cast<int>(value));
}

}  // namespace Tovane

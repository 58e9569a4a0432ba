// A container walked from its end: `for (const Row& row : Reversed(rows))`. An lvalue is referred to, and a temporary
// is kept for the loop. The standard reverse view would do, but clang 14, which the fuzzing build uses, cannot compile
// it over the standard library of g++ 12.
#pragma once

#include <iterator>

namespace Tovane {

template <class Container>
class Reversed {
 public:
  explicit Reversed(Container&& container) : m_Container(std::forward<Container>(container)) {}

  auto begin() const { return std::rbegin(m_Container); }
  auto end() const { return std::rend(m_Container); }
  auto begin() { return std::rbegin(m_Container); }
  auto end() { return std::rend(m_Container); }

 private:
  Container m_Container;
};

template <class Container>
Reversed(Container&&) -> Reversed<Container>;

}  // namespace Tovane

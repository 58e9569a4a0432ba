// A breadth-first solver for any puzzle whose position is a small block of bytes and whose moves are letters.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlecote::Levels {

enum class Outcome { Refused, Moved, Won, Lost };

// `Play` changes the state in place; after any outcome but `Moved` the state is of no further use.
template <class Rules>
concept Puzzle = std::has_unique_object_representations_v<typename Rules::State> &&
    requires(const Rules rules, typename Rules::State state, char move) {
  { Rules::kMoves } -> std::convertible_to<std::string_view>;
  { rules.Start() } -> std::convertible_to<typename Rules::State>;
  { rules.Play(state, move) } -> std::same_as<Outcome>;
};

struct Solution {
  std::optional<std::string> moves;  // A shortest way to win, if one was found.
  int states = 0;                    // The positions met on the way.
  bool gaveUp = false;               // The limit was reached first, so there may still be a way.
};

// The positions met so far, in the order they were met, each with the move that first led to it.
template <class State>
class Trail {
 public:
  explicit Trail(const State& start) { Add(start, 0, 0); }

  int Size() const { return static_cast<int>(m_Steps.size()); }
  const State& operator[](int index) const { return m_Steps[index].state; }

  void Add(const State& state, int parent, char move) {
    int& slot = SlotFor(state);
    if (slot != kFree) return;
    slot = Size();
    m_Steps.push_back({state, parent, move});
    if (m_Steps.size() * 2 > m_Slots.size()) Grow();
  }

  std::string MovesTo(int index) const {
    std::string moves;
    for (; index != 0; index = m_Steps[index].parent) moves += m_Steps[index].move;
    return {moves.rbegin(), moves.rend()};
  }

 private:
  static constexpr int kFree = -1;

  struct Step {
    State state;
    int parent;
    char move;
  };

  static auto Words(const State& state) { return std::bit_cast<std::array<uint64_t, sizeof(State) / 8>>(state); }

  int& SlotFor(const State& state) {
    const auto words = Words(state);
    uint64_t hash = 0;
    for (uint64_t word : words) hash = (std::rotl(hash, 29) ^ word) * 0x9E3779B97F4A7C15;
    for (size_t at = hash >> 40;; ++at) {
      int& slot = m_Slots[at & (m_Slots.size() - 1)];
      if (slot == kFree || Words(m_Steps[slot].state) == words) return slot;
    }
  }

  void Grow() {
    m_Slots.assign(m_Slots.size() * 4, kFree);
    for (int index = 0; index < Size(); ++index) SlotFor(m_Steps[index].state) = index;
  }

  std::vector<Step> m_Steps;
  std::vector<int> m_Slots = std::vector<int>(2048, kFree);  // An open hash table of indices into m_Steps.
};

template <Puzzle Rules>
Solution Solve(const Rules& rules, int stateLimit) {
  Trail<typename Rules::State> trail(rules.Start());
  for (int index = 0; index < trail.Size(); ++index) {
    if (trail.Size() > stateLimit) return {.states = trail.Size(), .gaveUp = true};
    for (char move : Rules::kMoves) {
      typename Rules::State next = trail[index];
      const Outcome outcome = rules.Play(next, move);
      if (outcome == Outcome::Won) return {trail.MovesTo(index) + move, trail.Size()};
      if (outcome == Outcome::Moved) trail.Add(next, index, move);
    }
  }
  return {.states = trail.Size()};
}

// Whether every move is allowed and the last one, and no other, wins.
template <Puzzle Rules>
bool Wins(const Rules& rules, std::string_view moves) {
  typename Rules::State state = rules.Start();
  Outcome outcome = Outcome::Moved;
  for (char move : moves) {
    if (outcome != Outcome::Moved || Rules::kMoves.find(move) == Rules::kMoves.npos) return false;
    outcome = rules.Play(state, move);
  }
  return outcome == Outcome::Won;
}

}  // namespace Brindlecote::Levels

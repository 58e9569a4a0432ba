// The search for better levels: change a drawing a little, keep the change if it scores nearly as well, and grow
// stricter as the rounds run out.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "tools/levels/Drawing.h"

namespace Brindlecote::Levels {

class Dice {
 public:
  explicit Dice(unsigned seed) : m_Engine(seed) {}

  int Below(int limit) { return static_cast<int>(m_Engine() % limit); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  double Fraction() { return (m_Engine() + 1.0) / (m_Engine.max() + 1.0); }
  auto Pick(const auto& choices) { return choices[Below(static_cast<int>(choices.size()))]; }

 private:
  std::mt19937 m_Engine;
};

inline constexpr double kWorthless = -std::numeric_limits<double>::infinity();

struct Wish {
  std::string objects = "A";  // One symbol for each object to place; the exit or the frog comes by itself.
  int moves = 20;             // The length of solution to aim for.
  int length = 3;             // Of the snake.
  int rounds = 20'000;
  unsigned seed = 1;
};

struct Candidate {
  Drawing drawing;
  double score = kWorthless;
};

using Mutation = std::function<void(Drawing&)>;

// Scoring is the dear part, so a judge may answer `kWorthless` as soon as it sees that a drawing cannot reach `bar`.
using Judge = std::function<double(const Drawing&, double bar)>;

inline Candidate Anneal(const Drawing& start, int rounds, Dice& dice, const Mutation& mutate, const Judge& judge) {
  constexpr double kFirstTolerance = 2.5;
  constexpr double kLastTolerance = 0.4;
  Candidate current{start, judge(start, kWorthless)};
  Candidate best = current;
  for (int round = 0; round < rounds; ++round) {
    const double tolerance = std::lerp(kFirstTolerance, kLastTolerance, static_cast<double>(round) / rounds);
    const double bar = current.score + tolerance * std::log(dice.Fraction());
    Drawing changed = current.drawing;
    mutate(changed);
    if (changed == current.drawing) continue;
    const double score = judge(changed, bar);
    if (score == kWorthless || score < bar) continue;
    current = {std::move(changed), score};
    if (score > best.score) best = current;
  }
  return best;
}

}  // namespace Brindlecote::Levels

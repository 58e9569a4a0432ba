/*
 * Measures the snake levels, notes their figures and reports what breaks the limits set below.
 * Levels are first checked one at a time, and their figures are kept in level order so that later
 * steps can slice them into chapters by position. Teaching is checked folder by folder, and
 * distinctness over the numbered and shared levels together. Statistics on chapters and kinds come
 * last, and only for a full set. Broken rules are gathered in the Review rather than thrown, so
 * one run can report many.
 */
#include "tools/levels/snake/Check.h"

#include <span>

#include "tools/levels/Canvas.h"
#include "tools/levels/snake/Figures.h"

namespace Brindlecote::Levels::Snake {
namespace {

constexpr int kLevelsInChapter = 50;
constexpr int kSharedLevels = 12;
constexpr Cell kLargestLevel{18, 12};
constexpr Cell kLargestSharedLevel{14, 9};  // The editor's grid must be able to hold them.
constexpr int kMostMoves = 70;
constexpr int kWarmUpLevels = 10;
constexpr int kLeastMovesAfterWarmUp = 10;
constexpr int kLeastLevelsOfAKind = 15;
// The lowest and highest median allowed for each chapter, both included. Neighbours may share
// values: 22 suits the first chapter and the second.
constexpr std::array<std::pair<int, int>, kChapters> kMedianMoves{{{12, 22}, {22, 34}, {32, 50}}};
constexpr std::string_view kKinds = "AS^*%PBT";
const std::string kWholeSet = "snake levels";

struct Lesson {
  std::string_view name;
  std::string_view symbols;
};

// Bombs and triggers form one lesson, so whichever symbol turns up first decides where it belongs.
constexpr Lesson kLessons[] = {{"exit", "E"}, {"apple", "A"}, {"stone", "S"},  {"trap", "^"},
                               {"gear", "*"}, {"frag", "%"},  {"pepper", "P"}, {"bomb", "BT"}};

// Solves the level without this kind. In a level of 24 moves the kind matters if the rest takes 20
// or 30, or is proven unsolvable, but not if it still takes 24. A search that gives up proves
// nothing and counts as not mattering.
bool Matters(char kind, const Drawing& drawing, int moves) {
  const Solution without = Solve(Rules(Replaced(drawing, {&kind, 1})), 4 * kMostStates);
  return without.moves ? std::ssize(*without.moves) != moves : !without.gaveUp;
}

std::vector<LevelFigures> CheckLevels(const std::vector<Entry>& levels, std::string_view title, Review& review) {
  std::vector<LevelFigures> all;
  review.figures += fmt::format("{:>6}   size  moves  states  kinds     idle\n", title);
  for (const Entry& level : levels) {
    const LevelFigures& figures = all.emplace_back(CheckLevel(level, review));
    review.figures +=
        fmt::format("{:>6}  {:2}x{:<2}  {:5}  {:6}  {:8}  {}\n", level.name, Width(level.drawing),
                    Height(level.drawing), figures.moves, figures.states, figures.kinds, figures.idleKinds);
  }
  review.figures += '\n';
  return all;
}

// Needs at least one level, since the least and the most of an empty range are undefined.
// `chapter` counts from 0 but is shown from 1.
void CheckChapter(int chapter, std::span<const LevelFigures> levels, Review& review) {
  std::vector<int> moves, states, kinds;
  for (const LevelFigures& level : levels) {
    moves.push_back(level.moves);
    states.push_back(level.states);
    kinds.push_back(static_cast<int>(level.kinds.size()));
  }
  const std::string place = fmt::format("chapter {}", chapter + 1);
  const double median = Median(moves);
  review.figures += fmt::format("{}: {} to {} moves, median {}; states median {:.0f}, most {}; kinds median {}\n",
                                place, std::ranges::min(moves), std::ranges::max(moves), median, Median(states),
                                std::ranges::max(states), Median(kinds));
  const auto [least, most] = kMedianMoves[chapter];
  review.Demand(median >= least && median <= most, place, fmt::format("the median is not {} to {} moves", least, most));
}

void CheckKinds(std::span<const LevelFigures> levels, Review& review) {
  review.figures += "levels with";
  for (char kind : kKinds) {
    const auto count =
        std::ranges::count_if(levels, [&](const auto& level) { return level.kinds.find(kind) != kKinds.npos; });
    review.figures += fmt::format("  {} {}", kind, count);
    review.Demand(count >= kLeastLevelsOfAKind, kWholeSet, fmt::format("only {} have a {}", count, kind));
  }
  // There must be at least kWarmUpLevels levels, or the span would start past its end.
  const auto later = levels.subspan(kWarmUpLevels);
  const auto lean = std::ranges::count(later, "", &LevelFigures::idleKinds);
  review.figures +=
      fmt::format("\nevery kind matters in {} of the {} levels after level {}\n", lean, later.size(), kWarmUpLevels);
  // Whole numbers keep the nine tenths exact: of 140 later levels, 126 lean ones pass with 1260
  // against 1260, and 125 fail.
  review.Demand(lean * 10 >= std::ssize(later) * 9, kWholeSet, "over a tenth have a kind that does not matter");
}

}  // namespace

LevelFigures CheckLevel(const Entry& level, Review& review) {
  const Rules rules = RulesOf(level);
  const std::string moves = level.Field("solution");
  const std::optional<std::string> misplacement = FindMisplacement(level.drawing, rules);
  review.DemandSize(level, kLargestLevel);
  // The message is an argument and so is built even when nothing is misplaced, hence the fallback.
  review.Demand(!misplacement, level.place, misplacement.value_or(""));
  review.Demand(moves.size() <= kMostMoves, level.place, fmt::format("it takes over {} moves", kMostMoves));
  review.Demand(IsFair(rules, Replay(rules, moves)), level.place, "the solution relies on an oddity of the rules");

  LevelFigures figures{static_cast<int>(moves.size()), review.DemandShortestSolution(level, rules).states};
  // Goes by kKinds, so each letter appears at most once in `kinds`, whose length is therefore the
  // number of kinds.
  for (char kind : kKinds) {
    if (!Shows(level.drawing, {&kind, 1})) continue;
    figures.kinds += kind;
    if (!Matters(kind, level.drawing, figures.moves)) figures.idleKinds += kind;
  }
  return figures;
}

void CheckTeaching(const Folder& folder, Review& review) {
  const auto numberOf = [&](auto level) { return level - folder.levels.begin() + 1; };
  for (const auto& [name, symbols] : kLessons) {
    const auto first =
        std::ranges::find_if(folder.levels, [&](const Entry& level) { return Shows(level.drawing, symbols); });
    // Demand returns whether the rule held. Without the `continue`, the end of the list would be
    // dereferenced below.
    if (!review.Demand(first != folder.levels.end(), folder.source.place, fmt::format("no level has a {}", name)))
      continue;
    review.Demand(first->Field("lesson") == name, first->place,
                  fmt::format("it comes before the {} lesson in {}", name, folder.source.name));
    const std::string bubble = folder.source.Field(std::string(name));
    // An empty field is accepted. Otherwise it must give the level's number within the folder,
    // counted from 1: if the third level is the first with a stone, the stone field must be 3.
    review.Demand(bubble.empty() || bubble == std::to_string(numberOf(first)), folder.source.place,
                  fmt::format("the first {} is in level {}, not {}", name, numberOf(first), bubble));
  }
  for (auto level = folder.levels.begin(); level != folder.levels.end(); ++level) {
    const bool mayBeShort = numberOf(level) <= kWarmUpLevels || !level->Field("lesson").empty();
    review.Demand(mayBeShort || level->Field("solution").size() >= kLeastMovesAfterWarmUp, level->place,
                  fmt::format("it is too short for level {} of {}", numberOf(level), folder.source.name));
  }
}

void Check(const LevelSet& set, Review& review) {
  CheckLevels(set.shared, "shared", review);
  // A tighter limit on top of kLargestLevel, which CheckLevels has already applied to them.
  for (const Entry& level : set.shared) review.DemandSize(level, kLargestSharedLevel);
  review.Demand(set.shared.size() == kSharedLevels, kWholeSet, fmt::format("expected {} shared ones", kSharedLevels));

  const std::vector<LevelFigures> figures = CheckLevels(set.numbered, "level", review);
  for (const Folder& folder : set.folders) CheckTeaching(folder, review);
  std::vector<Entry> all = set.numbered;
  all.insert(all.end(), set.shared.begin(), set.shared.end());
  review.DemandDistinct(all);

  constexpr size_t kLevels = kChapters * kLevelsInChapter;
  // The chapters below are cut at fixed places, which would run past the end of a shorter list, so
  // a wrong count ends the check here.
  if (!review.Demand(figures.size() == kLevels, kWholeSet, fmt::format("expected {}", kLevels))) return;
  for (int chapter = 0; chapter < kChapters; ++chapter) {
    CheckChapter(chapter, std::span(figures).subspan(chapter * kLevelsInChapter, kLevelsInChapter), review);
  }
  CheckKinds(figures, review);
}

}  // namespace Brindlecote::Levels::Snake

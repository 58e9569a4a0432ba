// The level designers' tool. It is no part of the game; see docs/levels.md.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/levels/Workbench.h"
#include "tools/levels/frog/Check.h"
#include "tools/levels/frog/Export.h"
#include "tools/levels/frog/Search.h"
#include "tools/levels/snake/Check.h"
#include "tools/levels/snake/Export.h"
#include "tools/levels/snake/Figures.h"
#include "tools/levels/snake/Search.h"

using namespace Brindlecote::Levels;

namespace {

// The defaults stand unless the command line sets them. `source` has two uses: the levels' folder
// for export and check, and a file of drawings for solve and search.
struct Arguments {
  std::filesystem::path source = "data/levels";
  std::filesystem::path output;
  std::string name;
  bool steps = false;
  bool frog = false;
  Wish wish;

  // The one place where the kind of puzzle is chosen, so that solve and search need no branch of
  // their own.
  Workbench Bench() const {
    if (frog) return {SolveLevel<Frog::Rules>, Frog::Search, Frog::DrawFrames};
    return {SolveLevel<Snake::Rules>, Snake::Search, Snake::DrawFrames};
  }
};

void Export(const Arguments& arguments) {
  Snake::Export(Snake::ReadLevelSet(arguments.source), arguments.output);
  Frog::Export(Frog::ReadLevels(arguments.source), arguments.output);
}

// Both checks add to one Review, so a broken rule among the snake levels does not keep the frog
// levels from being checked. The figures go to standard output before anything is thrown, so a
// failing set still shows them, while the problems go to standard error.
void Check(const Arguments& arguments) {
  Review review;
  Snake::Check(Snake::ReadLevelSet(arguments.source), review);
  Frog::Check(Frog::ReadLevels(arguments.source), review);
  std::cout << review.figures;
  for (const std::string& problem : review.problems) std::cerr << problem << '\n';
  if (!review.problems.empty()) throw std::runtime_error(fmt::format("problems: {}", review.problems.size()));
}

void SolveEntries(const Arguments& arguments) {
  for (const Entry& level : ReadEntries(arguments.source, arguments.name)) {
    const Entry solved = arguments.Bench().Solved(level);
    // std::endl flushes after each level, so finished ones show while the next is still being
    // solved.
    std::cout << FormatEntry(solved) << (arguments.steps ? arguments.Bench().DrawSolution(solved) : "") << std::endl;
  }
}

void SearchEntries(const Arguments& arguments) {
  for (const Entry& sketch : ReadEntries(arguments.source, arguments.name)) {
    std::cout << FormatEntry(arguments.Bench().Grown(sketch, arguments.wish)) << std::endl;
  }
}

// The options write straight into `arguments` and the callbacks keep a reference to it, so it must
// live until parsing is over. `run` is the lambda's own parameter and has to be copied.
void AddCommands(CLI::App& app, Arguments& arguments) {
  const auto add = [&](const char* name, const char* purpose, void (*run)(const Arguments&)) {
    return app.add_subcommand(name, purpose)->callback([run, &arguments] { run(arguments); });
  };
  CLI::App* exporting = add("export", "Write the level files that the game reads", Export);
  CLI::App* check = add("check", "Print every level's figures, and fail if the set breaks a rule", Check);
  CLI::App* solve = add("solve", "Print drawings with a shortest solution", SolveEntries);
  CLI::App* search = add("search", "Grow levels out of sketches", SearchEntries);

  for (CLI::App* command : {exporting, check}) command->add_option("source", arguments.source, "The levels' folder");
  for (CLI::App* command : {solve, search}) {
    command->add_option("file", arguments.source, "A file of drawings")->required();
    command->add_option("name", arguments.name, "The one drawing to take (default: all)");
    command->add_flag("--frog", arguments.frog, "The drawings are ponds, not snake boards");
  }
  exporting->add_option("output", arguments.output, "The folder to write to")->required();
  solve->add_flag("--steps", arguments.steps, "Draw the board after every move");
  search->add_option("--objects", arguments.wish.objects, "The symbols to place, such as AAS^^");
  search->add_option("--moves", arguments.wish.moves, "The length of solution to aim for");
  // Checked during parsing, so a length outside 2 to 6 ends in a usage error before the search
  // starts.
  search->add_option("--length", arguments.wish.length, "The snake's length")->check(CLI::Range(2, 6));
  search->add_option("--rounds", arguments.wish.rounds, "How many changes to try");
  search->add_option("--seed", arguments.wish.seed, "Another seed finds another level");
}

}  // namespace

// The commands run inside CLI11_PARSE, through their callbacks. Bad arguments are answered by that
// macro with an exit code of its own; an error thrown by a command passes through it and is caught
// below, which gives 1.
int main(int argc, char** argv) try {
  CLI::App app("Designs, checks and exports Brindlecote's levels.");
  Arguments arguments;
  AddCommands(app, arguments);
  app.require_subcommand(1);
  CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

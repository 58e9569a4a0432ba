// synth export SCORES OUTPUT: synthesises the game's sounds and music.

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/synth/Export.h"

int main(int argc, char** argv) {
  std::string scores;
  std::string output;
  CLI::App app("Synthesises the game's sounds and music.");
  // Exactly one subcommand is required, so whatever passes the parse has asked for the export.
  CLI::App* command = app.require_subcommand(1)->add_subcommand("export", "Write a WAV file for each score");
  command->add_option("scores", scores, "The folder of scores")->required()->check(CLI::ExistingDirectory);
  command->add_option("output", output, "The folder to write bundles/ into")->required();
  // On a bad command line or a call for help, this macro returns from main with its own exit code.
  CLI11_PARSE(app, argc, argv);

  try {
    Brindlecote::Synth::Export(scores, output);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

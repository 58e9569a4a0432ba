#include "platform/launch/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Tovane {
namespace {

constexpr int kBadUsage = 2;
constexpr int kShortestSide = 100, kLongestSide = 8192;

void ReadSize(const std::string& text, LaunchOptions& options) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  const auto side = [&](size_t index) {
    const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (pixels >= kShortestSide && pixels <= kLongestSide) return pixels;
    throw UsageError(
        Format("--size: \"{0}\" is not WxH, with each from {1} to {2}", text, kShortestSide, kLongestSide));
  };
  options.width = side(0);
  options.height = side(1);
  options.sizeChosen = true;
}

void ReadSeed(const std::string& text, LaunchOptions& options) {
  options.seed =
      text.starts_with('-') ? std::optional<uint64_t>(ParseNumber<int64_t>(text)) : ParseNumber<uint64_t>(text);
  if (!options.seed) throw UsageError(Format("--seed: \"{0}\" is not a whole number", text));
}

void Declare(CLI::App& parser, LaunchOptions& options) {
  const auto addRead = [&](const char* name, void (*read)(const std::string&, LaunchOptions&), const char* help) {
    return parser.add_option_function<std::string>(
        name, [&options, read](const std::string& text) { read(text, options); }, help);
  };
  parser.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
  parser.add_option("--settings", options.settingsFile, "JSON that overrides shipped settings")->type_name("FILE");
  parser.add_option("--scene", options.sceneFile, "A template to show over every screen")->type_name("FILE");
  addRead("--size", ReadSize, "The size of the screen; 1334x750 unless given")->type_name("WxH");
  addRead("--seed", ReadSeed, "Seeds every random generator")->type_name("N");
  parser.add_flag("--developer-keys", options.developerKeys, "Lets E, Q and 1 to 9 through to the game");
  parser.add_flag("--verbose", options.verbose, "Prints the whole log, not only its warnings and errors");
}

}  // namespace

int RunProgram(int argc, char** argv, const std::string& description,
               const std::function<void(LaunchOptions)>& program) {
  const std::string name = std::filesystem::path(argv[0]).filename();
  const auto complain = [&](const std::exception& error, int status) {
    std::cerr << name << ": " << error.what() << '\n';
    return status;
  };

  // A reader that goes away must not end the program before it has saved.
  std::signal(SIGPIPE, SIG_IGN);

  // Without a zone named, the C library reads the zone file again for every local time it works out, and the package's
  // reader asks for one for each of its entries.
  if (!std::getenv("TZ")) setenv("TZ", ":/etc/localtime", 0);

  // Without a session bus, the window's libraries would start one of their own for the display, which takes a process
  // and some milliseconds, outlives the game, and offers nothing that the game could use.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);

  LaunchOptions options;
  CLI::App parser(description, name);
  Declare(parser, options);
  try {
    parser.parse(argc, argv);
    program(std::move(options));
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const CLI::ParseError& error) {
    return complain(error, kBadUsage);
  } catch (const UsageError& error) {
    return complain(error, kBadUsage);
  } catch (const std::exception& error) {
    return complain(error, EXIT_FAILURE);
  }
}

}  // namespace Tovane

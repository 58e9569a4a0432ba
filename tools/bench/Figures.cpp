#include "tools/bench/Figures.h"

#include <sys/resource.h>

#include <fstream>

#include "platform/base/Format.h"
#include "platform/render/pixels/SceneRecorder.h"
#include "platform/time/Clock.h"
#include "res/language/I18Mgr.h"
#include "screens/skins/SkinMgr.h"
#include "tools/bench/Session.h"

namespace Brindlecote::Bench {
namespace {

constexpr double kFrameSeconds = Clock::kFrameSeconds;
constexpr int kSecondOfFrames = 60;

std::chrono::steady_clock::time_point& Start() {
  static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

double Milliseconds(double seconds) { return seconds * 1000; }

// The most this process has held in memory, in megabytes.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("no VmHWM in /proc/self/status");
}

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// From the start to the level select over level 1's board, which is where the player first gives input.
void AwaitFirstInput(Session& game) {
  game.FramesUntil([&] { return game.CanTap("LevelPanel/BtnLevel") && game.Snake()["round"].ToString() == "Free"; });
}

void EnterCurrentLevel(Session& game) {
  game.Tap("LevelPanel/BtnLevel");
  game.Reach("GameAdventurePanel/Imgright");
}

// From a won level's end to the level select of the next one: the reward, the coins, and whatever asks on the way.
double CollectTheWin(Session& game) {
  return game.Reach("LevelPanel/BtnLevel",
                    {"WinPanel/BtnCoin", "WinPanel/BtnSkinRewardGet", "LevelPanel/BtnGetMapReward"});
}

std::map<std::string, double> Launching() {
  Session game;
  double toPicture = 0, modelled = Seconds(std::chrono::steady_clock::now() - Start()).count();
  // A window frame lasts its work or a sixtieth of a second, whichever is longer.
  while (toPicture == 0) {
    modelled += std::max(kFrameSeconds, game.Frame());
    if (RecordScreen().size() > 1) toPicture = Seconds(std::chrono::steady_clock::now() - Start()).count();
  }
  while (!(game.CanTap("LevelPanel/BtnLevel") && game.Snake()["round"].ToString() == "Free")) {
    modelled += std::max(kFrameSeconds, game.Frame());
  }
  return {{"first picture", toPicture}, {"level 1 takes input", modelled}};
}

std::map<std::string, double> Screens() {
  Session game;
  AwaitFirstInput(game);
  EnterCurrentLevel(game);
  const auto openSelect = [&] {
    double longest = game.Tap("GameAdventurePanel/BtnLevel");
    return std::max(longest, game.FramesUntil([&] { return game.CanTap("LevelPanel/BtnLevel"); }));
  };
  const auto buildLevel = [&] {
    double longest = game.Tap("LevelPanel/BtnLevel");
    return std::max(longest, game.FramesUntil([&] { return game.CanTap("GameAdventurePanel/Imgright"); }));
  };
  const double firstSelect = openSelect(), firstBuild = buildLevel();
  const double select = openSelect(), build = buildLevel();
  return {{"level select, first", Milliseconds(firstSelect)},
          {"level select", Milliseconds(select)},
          {"building a level, first", Milliseconds(firstBuild)},
          {"building a level", Milliseconds(build)}};
}

// Five levels won by their solutions, with a language and a skin changed on the way, every frame painted.
std::map<std::string, double> PlayThrough() {
  constexpr int kLevels = 5;
  Session game;
  double longest = game.FramesUntil([&] { return game.CanTap("LevelPanel/BtnLevel"); });
  for (int level = 1; level <= kLevels; ++level) {
    EnterCurrentLevel(game);
    if (level == 2) {
      longest = std::max(longest, Time([] { I18Mgr::S().SwitchLanguage(SystemLanguage::German); }) + game.Frame());
      longest = std::max(longest, game.Frames(kSecondOfFrames));
    }
    if (level == 3) {
      longest = std::max(longest, Time([] {
                                    Game::SkinMgr::S().EquipSkinPreview(Game::PlayerType::Snake, Game::SkinType::All,
                                                                        "000002");
                                  }) + game.Frame());
      longest = std::max(longest, game.Frames(kSecondOfFrames));
    }
    longest = std::max({longest, game.PlayToWin(), CollectTheWin(game)});
  }
  return {{"longest frame of a play-through", Milliseconds(longest)}};
}

// Levels won one after another, every frame painted as in the window.
void WinLevels(Session& game, int from, int to) {
  for (int level = from; level <= to; ++level) {
    try {
      game.Do(Format("level {0}", level));
      game.PlayToWin();
      CollectTheWin(game);
    } catch (const std::exception& error) {
      throw std::runtime_error(Format("level {0}: {1}", level, error.what()));
    }
  }
}

// Levels entered by the shortcut and shown for a while; every tenth is won.
void VisitLevels(Session& game, int from, int to) {
  constexpr int kEveryWon = 10;
  for (int level = from; level <= to; ++level) {
    if (level % kEveryWon == 0) {
      WinLevels(game, level, level);
      continue;
    }
    game.Do(Format("level {0}", level));
    game.Frames(kSecondOfFrames / 2);
  }
}

std::map<std::string, double> Memory() {
  constexpr int kFewLevels = 30, kAllLevels = 150;
  Session game;
  AwaitFirstInput(game);
  WinLevels(game, 1, kFewLevels);
  EnterCurrentLevel(game);
  game.Tap("GameAdventurePanel/BtnShop");
  game.Frames(kSecondOfFrames);
  const double few = PeakMegabytes();
  VisitLevels(game, kFewLevels + 1, kAllLevels);
  return {{"peak memory after 30 levels and the shop", few}, {"peak memory after 150 levels", PeakMegabytes()}};
}

// The processor's share, in percent of a core, that the game takes over a few seconds of the screen as it stands.
double ShareOfACore(Session& game) {
  constexpr int kSeconds = 5;
  game.Frames(2 * kSecondOfFrames);
  const double before = ProcessorSeconds();
  game.Frames(kSeconds * kSecondOfFrames);
  return (ProcessorSeconds() - before) / kSeconds * 100;
}

// The board at rest, where only the guiding hand moves; and the level select, whose markers and clouds keep moving.
std::map<std::string, double> StillScreen() {
  Session game;
  AwaitFirstInput(game);
  const double select = ShareOfACore(game);
  EnterCurrentLevel(game);
  return {{"still screen", ShareOfACore(game)}, {"level select at rest", select}};
}

std::map<std::string, double> Driving() {
  constexpr double kSeconds = 60;
  Session game;
  game.Do("wait 3");
  const double still = Time([&] { game.Do("wait " + std::to_string(kSeconds)); });
  game.Do("level 20");
  double played = 0, wall = 0;
  const Value snake = game.Snake();
  for (const Value& direction : snake["hints"].AsList()) {
    wall += Time([&] {
      game.Do(std::string("key ") + "wsad"[direction.As<int>()]);
      game.Do("wait 0.6");
    });
    played += 0.6 + 2 * kFrameSeconds;
  }
  return {{"drive, still screen", kSeconds / still}, {"drive, playing", played / wall}};
}

}  // namespace

void NoteStart() { Start(); }

const std::map<std::string, Measure>& Journeys() {
  static const std::map<std::string, Measure> journeys{{"launch", Launching},  {"screens", Screens},
                                                       {"play", PlayThrough},  {"memory", Memory},
                                                       {"still", StillScreen}, {"drive", Driving}};
  return journeys;
}

}  // namespace Brindlecote::Bench

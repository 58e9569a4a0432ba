// bench: measures the whole game against its speed targets, and prints each figure beside its target. The loops of one
// operation run under Google Benchmark; the journeys through the game each run in a fresh process of this program.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>

#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/render/pixels/Compositor.h"
#include "platform/render/pixels/SceneRecorder.h"
#include "platform/time/Clock.h"
#include "tools/bench/Display.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Session.h"

namespace {

using namespace Brindlecote::Bench;

constexpr int kWidth = Tovane::Screen::kDesignSize.x, kHeight = Tovane::Screen::kDesignSize.y;
constexpr int kSprites = 200, kSpriteSize = 64;

// The targets.
constexpr double kLevelTimes = 3, kCoinTimes = 8;
// 16 ms is just under the 16.7 ms that one frame lasts at 60 a second.
constexpr double kFrameMilliseconds = 16, kLongestFrame = 50;
constexpr double kFirstPicture = 0.2;
// The delays add up to 1.1 s, so with the latitude level 1 has to take input within 1.4 s.
constexpr double kDelays = 0.5 + 0.1 + 0.5, kInputLatitude = 0.3;  // Loading, then the level's start and its curtain.
constexpr double kPeakMegabytes = 52, kMegabyteLatitude = 1;       // Within a page or two of allocator noise.
constexpr double kStillShare = 2;
// The three shares are limits for the game and the X server together, not for either alone.
constexpr double kFirstScreenShare = 2, kBoardShare = 1, kFrozenShare = 0.5, kWindowFirstPicture = 0.07;
constexpr int kWindowRuns = 5;  // The machine may be shared, so each window figure is the median of five.
constexpr double kDriveSpeed = 300;
constexpr int kLastLevel = 150;
constexpr int kPaintings = 100;  // Enough for a steady mean, few enough to stay within seconds.

// The bare calls of SDL's software renderer that a frame of a simple 2D game makes: one background and 200 sprites with
// alpha, into a surface of the screen's size.
void BareSdl(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (!renderer) throw std::runtime_error(SDL_GetError());

  std::vector<uint32_t> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // An opaque gradient: x = 300, y = 10 gives 0xff2c0a80, as 300 % 256 is 44, or 0x2c.
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = 0xff000000 | (x % 256) << 16 | (y % 256) << 8 | 0x80;
  }
  SDL_Texture* background =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  // The last argument is the length of a row in bytes, at four bytes a pixel.
  SDL_UpdateTexture(background, nullptr, pixels.data(), kWidth * 4);

  std::vector<uint32_t> sprite(kSpriteSize * kSpriteSize);
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      const int dx = x - kSpriteSize / 2, dy = y - kSpriteSize / 2;
      // A disc of radius 32: the squared distance has to stay below 64 * 64 / 4 = 1024. Inside,
      // the alpha of 0xc0 makes the renderer mix each pixel with what lies under it; the corners
      // are fully transparent.
      const bool inside = dx * dx + dy * dy < kSpriteSize * kSpriteSize / 4;
      sprite[y * kSpriteSize + x] = inside ? 0xc0e0a020 : 0;
    }
  }
  SDL_Texture* coin =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
  SDL_UpdateTexture(coin, nullptr, sprite.data(), kSpriteSize * 4);
  SDL_SetTextureBlendMode(coin, SDL_BLENDMODE_BLEND);

  // The fixed seed gives the same places in every run, so that the measure does not shift with the
  // layout. The remainder keeps each sprite wholly on the screen.
  std::mt19937 random(1);
  std::vector<SDL_Rect> places;
  for (int i = 0; i < kSprites; ++i) {
    places.push_back({static_cast<int>(random() % (kWidth - kSpriteSize)),
                      static_cast<int>(random() % (kHeight - kSpriteSize)), kSpriteSize, kSpriteSize});
  }
  // Only this loop is timed; the surfaces and textures above are made once per call. The
  // background covers the whole target, so no clearing is needed between frames.
  for (auto _ : state) {
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (const SDL_Rect& place : places) SDL_RenderCopy(renderer, coin, nullptr, &place);
    // SDL may queue the copies until the renderer is flushed, so presenting inside the loop keeps
    // the actual drawing in the measured time.
    SDL_RenderPresent(renderer);
    benchmark::DoNotOptimize(target->pixels);
  }
  // Textures go before their renderer, and the renderer before the surface that it draws into.
  SDL_DestroyTexture(coin);
  SDL_DestroyTexture(background);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// The whole screen recorded and painted afresh, as after a change that covers it.
void PaintScreen(benchmark::State& state) {
  // No game frame is stepped here, so each pass paints the same moment. Recording stands inside
  // the loop and counts in the time along with the painting.
  for (auto _ : state) {
    Tovane::Bitmap frame = Tovane::PaintStill(Tovane::RecordScreen(), Tovane::Screen::Current().Size());
    benchmark::DoNotOptimize(frame);
  }
}

// The level that draws the most.
void BusiestLevel(benchmark::State& state) {
  Session game;
  game.Do("wait 2");
  int busiest = 1;
  size_t most = 0;
  for (int level = 1; level <= kLastLevel; ++level) {
    game.Do(Tovane::Format("level {0}", level));
    // The comparison is strict, so of two levels that draw equally much the earlier one is kept.
    if (const size_t drawn = Tovane::RecordScreen().size(); drawn > most) most = drawn, busiest = level;
  }
  // The search ends on level 150, so the busiest one has to be entered again before it is painted.
  game.Do(Tovane::Format("level {0}", busiest));
  game.Frames(2);
  PaintScreen(state);
  state.SetLabel(Tovane::Format("level {0}, {1} pictures", busiest, most));
}

// The win screen with its coins in the air, on their way to the coin bar.
void FlyingCoins(benchmark::State& state) {
  constexpr int kFramesIntoTheFlight = 15;
  Session game;
  game.Do("wait 2");
  game.Do("level 1");
  game.PlayToWin();
  // PlayToWin returns when the last move has ended; the win panel's button may take more frames to
  // come.
  game.FramesUntil([&] { return game.CanTap("WinPanel/BtnCoin"); });
  game.Tap("WinPanel/BtnCoin");
  // A quarter of a second at 60 frames a second, on top of the two frames that the tap itself
  // runs. The coins then hang still, as PaintScreen steps nothing, and the label below counts the
  // same pictures that were painted.
  game.Frames(kFramesIntoTheFlight);
  PaintScreen(state);
  state.SetLabel(Tovane::Format("{0} pictures", Tovane::RecordScreen().size()));
}

// Keeps each benchmark's mean, in milliseconds, beside printing it.
class Keeper : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // The function name is the name as registered, without the suffix for iterations or minimum
    // time that the full name carries, so Mean() can be asked with the registered name. The time
    // is per iteration and in the benchmark's own unit, so each benchmark has to be registered in
    // milliseconds for the means to compare.
    for (const Run& run : runs) m_Means[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  // Throws std::out_of_range for a name that has not been reported.
  double Mean(const std::string& name) const { return m_Means.at(name); }

 private:
  std::map<std::string, double> m_Means;
};

// Runs the journey in a process of its own and reads back its figures.
std::map<std::string, double> Journey(const std::string& name) {
  // The link is resolved here because popen runs the command through a shell, where /proc/self
  // would be the shell and not this program.
  const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " --journey " + name;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::map<std::string, double> figures;
  char line[256];
  while (fgets(line, sizeof line, pipe)) {
    const std::string text(line);
    const size_t tab = text.find('\t');
    // A figure is a name, a tab and a number, as RunJourney prints it. Lines without a tab, such
    // as other output of the game, are passed over.
    if (tab != text.npos) figures[text.substr(0, tab)] = std::stod(text.substr(tab + 1));
  }
  // A failure is reported but does not stop the others: the journey's figures are then absent, and
  // main counts their targets as missed.
  if (pclose(pipe) != 0) std::cerr << "The journey \"" << name << "\" failed\n";
  return figures;
}

// `met` is decided where the row is added, as some figures have to stay below a limit and others
// have to reach one.
struct Target {
  std::string figure, unit;
  double value;
  std::string target;
  bool met;
};

void Print(const std::vector<Target>& targets) {
  std::cout << "\n";
  for (const Target& target : targets) {
    // Pads the name to 44 columns: 13 characters get 31 spaces, and a name of 43 or more still
    // gets one. The value is rounded to two decimals for show only, so 51.996 prints as 52 and yet
    // meets a target of under 52.
    std::cout << Tovane::Format("{0} {1} {2}  (target {3}){4}\n",
                                target.figure + std::string(44 - std::min<size_t>(43, target.figure.size()), ' '),
                                Tovane::Format("{0}", std::round(target.value * 100) / 100), target.unit, target.target,
                                target.met ? "" : "  MISSED");
  }
}

// The child's side of Journey(): one line per figure on standard output. The journey finishes
// before the first line is printed, so one that throws gives no figures at all. The status 2 for
// an unknown name differs from the 1 of a missed target.
int RunJourney(const std::string& name) {
  const auto& journeys = Journeys();
  const auto found = journeys.find(name);
  if (found == journeys.end()) {
    std::cerr << "No journey \"" << name << "\"\n";
    return 2;
  }
  for (const auto& [figure, value] : found->second()) std::cout << figure << "\t" << value << "\n";
  return 0;
}

// The figures of the real window, each the median of five runs.
void AddWindowFigures(std::vector<Target>& targets) {
  const std::map<std::string, double> figures = MeasureWindow(kWindowRuns);
  const auto add = [&](const std::string& name, std::string unit, double limit, std::string target) {
    // The names built below have to match MeasureWindow's keys exactly, as a missing one throws
    // here.
    const double value = figures.at(name);
    // With a limit of INFINITY any finite value passes, so such a row only informs.
    targets.push_back({name, std::move(unit), value, std::move(target), value < limit});
  };
  for (const auto& [name, limit] : {std::pair{"first screen", kFirstScreenShare},
                                    {"board at rest", kBoardShare},
                                    {"nothing changing", kFrozenShare}}) {
    // Each state gives three rows, such as "window: board at rest, the X server". Only the sum has
    // a limit, so work that moves between the game and the server cannot hide from it.
    const std::string prefix = std::string("window: ") + name;
    add(prefix + ", together", "% of a core", limit, Tovane::Format("under {0}%, the game and X", limit));
    add(prefix + ", the game", "% of a core", INFINITY, "none: its part");
    add(prefix + ", the X server", "% of a core", INFINITY, "none: its part");
  }
  add("window: first picture", "s", kWindowFirstPicture, "under 0.07 s");
  add("window: first picture, first start", "s", INFINITY, "none: the cache is filled");
  add("window: peak memory of the first screen", "MB", kPeakMegabytes, "under 52 MB");
}

// The exit status is 0 only when each target is met, so a script can rely on it.
int PrintVerdict(const std::vector<Target>& targets) {
  Print(targets);
  return std::ranges::all_of(targets, &Target::met) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first, as the clock for the first picture starts at this call. A journey's process
  // passes here too and so counts from its own start.
  NoteStart();
  // The modes with arguments of their own are settled before Google Benchmark reads the command
  // line.
  if (argc == 3 && std::string(argv[1]) == "--journey") return RunJourney(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--frozen-window") return RunFrozenWindow(argv[2]);
  if (argc == 2 && std::string(argv[1]) == "--window") {
    std::vector<Target> targets;
    AddWindowFigures(targets);
    return PrintVerdict(targets);
  }

  benchmark::Initialize(&argc, argv);
  // The setup is cheap, so the library may call the function several times while it looks for an
  // iteration count that fills half a second.
  benchmark::RegisterBenchmark("bare SDL: a background and 200 sprites", BareSdl)
      ->Unit(benchmark::kMillisecond)
      ->MinTime(0.5);
  // A fixed iteration count makes the library call the function once. With a minimum time it could
  // call it again and again, and each call would launch a game and walk through all 150 levels.
  benchmark::RegisterBenchmark("the busiest level", BusiestLevel)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kPaintings);
  benchmark::RegisterBenchmark("the win screen with 40 coins", FlyingCoins)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kPaintings);
  Keeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);

  std::map<std::string, double> figures;
  // The journeys run one after another, so that none takes processor time from another. merge()
  // keeps the first of two equal names, so figure names have to differ between journeys.
  for (const auto& [name, journey] : Journeys()) figures.merge(Journey(name));
  // A missing figure becomes NAN, and each comparison with NAN is false. Its target is therefore
  // missed, even one whose limit is INFINITY.
  const auto figure = [&](const std::string& name) { return figures.contains(name) ? figures[name] : NAN; };

  const double bare = keeper.Mean("bare SDL: a background and 200 sprites");
  std::vector<Target> targets;
  const auto add = [&](std::string name, std::string unit, double value, std::string target, bool met) {
    targets.push_back({std::move(name), std::move(unit), value, std::move(target), met});
  };
  const double level = keeper.Mean("the busiest level"), coins = keeper.Mean("the win screen with 40 coins");
  add("bare SDL: a background and 200 sprites", "ms", bare, "the measure", true);
  // Painting is judged against bare SDL on the same machine, not in milliseconds: with 2 ms for
  // the bare frame, a level of 5 ms shows as 2.5x and passes, as 5 <= 3 * 2.
  add("the busiest level, painted whole", "x", level / bare, "at most 3x", level <= kLevelTimes * bare);
  add("the win screen with 40 coins, painted whole", "x", coins / bare, "at most 8x", coins <= kCoinTimes * bare);
  const auto within = [&](const std::string& name, std::string unit, double limit, std::string target) {
    add(name, std::move(unit), figure(name), std::move(target), figure(name) < limit);
  };
  within("level select, first", "ms", INFINITY, "none");
  within("level select", "ms", kFrameMilliseconds, "under 16 ms once cached");
  within("building a level, first", "ms", INFINITY, "none");
  within("building a level", "ms", kFrameMilliseconds, "under 16 ms once cached");
  within("longest frame of a play-through", "ms", kLongestFrame, "under 50 ms");
  within("first picture", "s", kFirstPicture, "under 0.2 s");
  within("level 1 takes input", "s", kDelays + kInputLatitude, "under the delays' 1.1 s + 0.3 s");
  const double few = figure("peak memory after 30 levels and the shop");
  within("peak memory after 30 levels and the shop", "MB", kPeakMegabytes, "under 52 MB");
  // The limit comes from the run itself: 47.3 MB after 30 levels allows anything under 48.3 MB
  // after 150. This catches memory that grows with each level even while it is below 52 MB.
  within("peak memory after 150 levels", "MB", few + kMegabyteLatitude, "no higher than after 30");
  within("still screen", "% of a core", kStillShare, "under 2%");
  within("level select at rest", "% of a core", INFINITY, "none: it keeps moving");
  // A speed has to reach its target and not stay under it, so these two rows cannot go through
  // `within`.
  add("drive, still screen", "x real time", figure("drive, still screen"), "at least 300x",
      figure("drive, still screen") >= kDriveSpeed);
  add("drive, playing", "x real time", figure("drive, playing"), "at least 300x",
      figure("drive, playing") >= kDriveSpeed);
  AddWindowFigures(targets);
  return PrintVerdict(targets);
}

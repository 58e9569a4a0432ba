#include "tools/bench/Display.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/Application.h"
#include "platform/base/Format.h"
#include "platform/desktop/Window.h"
#include "platform/scene/Scene.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/time/Clock.h"
#include "tools/bench/Session.h"
#include "tools/bench/WindowWatch.h"
#include "tools/drive/NodeNames.h"

extern char** environ;

namespace Brindlecote::Bench {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

constexpr char kTitle[] = "Brindlecote";
constexpr char kVirtualScreen[] = "1600x900x24";
constexpr double kPatience = 30;        // Seconds for a window or a picture to come.
constexpr double kSettleSeconds = 5;    // From the first picture, or a click, until the screen stands.
constexpr double kMeasuredSeconds = 6;  // At least five, as the scheduler's figures are steadier over more.
constexpr double kFreezeAfter = 3;      // Seconds of real time before the frozen window stops game time.
constexpr int kSettleFrames = 300;      // Five seconds of stepped frames.
constexpr auto kPoll = std::chrono::milliseconds(1);

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

double SecondsSince(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The processor time of all the threads of a process, from the scheduler's nanoseconds: the ticks of /proc/PID/stat
// are too coarse for a fraction of a percent.
double ProcessorSeconds(pid_t pid) {
  double total = 0;
  std::error_code error;
  for (const fs::directory_entry& task : fs::directory_iterator(Format("/proc/{0}/task", pid), error)) {
    std::ifstream stat(task.path() / "schedstat");
    if (double nanoseconds = 0; stat >> nanoseconds) total += nanoseconds;
  }
  return total / 1e9;
}

double PeakMegabytes(pid_t pid) {
  std::ifstream status(Format("/proc/{0}/status", pid));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return NAN;
}

// A child process with its standard output and error on /dev/null, or on `output`.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
            int keepOpen = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  (void)keepOpen;  // Inherited, as it is opened without O_CLOEXEC.

  std::vector<std::string> environment = extraEnvironment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    const bool overridden = std::ranges::any_of(extraEnvironment, [&](const std::string& extra) {
      return entry.substr(0, entry.find('=')) == std::string_view(extra).substr(0, extra.find('='));
    });
    if (!overridden) environment.emplace_back(entry);
  }
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error(Format("cannot start {0}: {1}", arguments[0], std::strerror(error)));
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 5000 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) std::this_thread::sleep_for(kPoll);
  if (kill(pid, 0) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

// The X server to measure on: DISPLAY's, whose process is looked for among the running ones, or a virtual one of our
// own when there is no display.
class XServer {
 public:
  XServer() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
      m_Name = display;
      m_Pid = FindServer(m_Name);
      return;
    }
    int pipe[2];
    if (pipe2(pipe, 0) != 0) throw std::runtime_error("cannot make a pipe");
    fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
    m_Pid = m_Owned = Spawn(
        {"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", kVirtualScreen, "-nolisten", "tcp", "-br"}, {},
        pipe[1]);
    close(pipe[1]);
    std::string number;
    for (char c; read(pipe[0], &c, 1) == 1 && c != '\n';) number += c;
    close(pipe[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start; install the package xvfb");
    m_Name = ":" + number;
  }
  ~XServer() { Stop(m_Owned); }
  XServer(const XServer&) = delete;

  const std::string& Name() const { return m_Name; }
  pid_t Pid() const { return m_Pid; }

 private:
  // The process whose program is an X server and that serves this display, or 0.
  static pid_t FindServer(const std::string& display) {
    const std::string number = display.substr(0, display.find('.', display.find(':')));
    std::error_code error;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
      const std::string name = process.path().filename();
      if (!std::ranges::all_of(name, ::isdigit)) continue;
      std::ifstream file(process.path() / "cmdline");
      std::vector<std::string> arguments;
      for (std::string argument; std::getline(file, argument, '\0');) arguments.push_back(argument);
      if (arguments.empty()) continue;
      const std::string program = fs::path(arguments[0]).filename();
      const bool isServer = program == "Xvfb" || program == "Xorg" || program == "X" || program == "Xwayland";
      if (isServer && std::ranges::count(arguments, number)) return std::stoi(name);
    }
    return 0;
  }

  std::string m_Name;
  pid_t m_Pid = 0, m_Owned = 0;
};

// One run of the game in its window, on a data folder that it may share with the runs before and after it.
class Run {
 public:
  Run(const XServer& server, Stillness stillness, const fs::path& folder)
      : m_Server(server), m_Watcher(server.Name(), kTitle) {
    const std::vector<std::string> environment{"DISPLAY=" + server.Name()};
    const std::string data = folder.string();
    m_Start = Steady::now();
    m_Pid = stillness == Stillness::Frozen
                ? Spawn({(ProgramFolder() / "bench").string(), "--frozen-window", data}, environment)
                : Spawn({(ProgramFolder() / "brindlecote").string(), "--data-dir", data, "--seed", "1"}, environment);
  }
  ~Run() { Stop(m_Pid); }
  Run(const Run&) = delete;

  // Seconds from the start to the first change of the window's pixels.
  double AwaitFirstPicture() {
    std::vector<uint32_t> first;
    while (SecondsSince(m_Start) < kPatience) {
      int width = 0, height = 0;
      std::vector<uint32_t> pixels = m_Watcher.Pixels(width, height);
      if (!pixels.empty()) {
        const bool allBlack = std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel == 0; });
        if (first.empty()) {
          first = std::move(pixels);
        } else if (pixels != first && !allBlack) {
          m_Size = {width, height};
          return SecondsSince(m_Start);
        }
      }
      std::this_thread::sleep_for(kPoll);
    }
    throw std::runtime_error("the window showed no picture");
  }

  // Clicks at a point given in pixels from the lower left corner of a window of the design size.
  void Click(Vec2 point) {
    int width = 0, height = 0;
    m_BeforeClick = m_Watcher.Pixels(width, height);
    const auto [left, top] = m_Watcher.Origin();
    const float sx = m_Size.first / Screen::kDesignSize.x, sy = m_Size.second / Screen::kDesignSize.y;
    const int x = left + std::lround(point.x * sx), y = top + std::lround((Screen::kDesignSize.y - point.y) * sy);
    const pid_t tool = Spawn({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"},
                             {"DISPLAY=" + m_Server.Name()});
    int status = 0;
    waitpid(tool, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("xdotool could not click");
  }

  // Throws unless most of the window changed since the click: a click that missed would measure the first screen again.
  void ExpectNewScreen() {
    int width = 0, height = 0;
    const std::vector<uint32_t> now = m_Watcher.Pixels(width, height);
    size_t changed = 0;
    for (size_t i = 0; i < now.size() && i < m_BeforeClick.size(); ++i) changed += now[i] != m_BeforeClick[i];
    if (now.size() != m_BeforeClick.size() || changed < now.size() / 2) {
      throw std::runtime_error("the click on Play opened no level");
    }
  }

  // The shares of a core that the game and the X server take over the measured seconds.
  std::pair<double, double> Shares() {
    const double game = ProcessorSeconds(m_Pid), server = ProcessorSeconds(m_Server.Pid());
    const Steady::time_point from = Steady::now();
    Pause(kMeasuredSeconds);
    const double seconds = SecondsSince(from);
    if (waitpid(m_Pid, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended while it was measured");
    return {(ProcessorSeconds(m_Pid) - game) / seconds * 100,
            m_Server.Pid() ? (ProcessorSeconds(m_Server.Pid()) - server) / seconds * 100 : NAN};
  }

  double PeakMegabytes() const { return Bench::PeakMegabytes(m_Pid); }

 private:
  const XServer& m_Server;
  WindowWatch m_Watcher;
  Steady::time_point m_Start;
  pid_t m_Pid = 0;
  std::pair<float, float> m_Size;
  std::vector<uint32_t> m_BeforeClick;
};

// Where Play lies on the first screen once it has slid into place, found by the driver's own lookup on a game without
// a window. It can be tapped while it still rises from below the edge.
Vec2 WherePlayIs() {
  Session game;
  game.FramesUntil([&] { return game.CanTap("LevelPanel/BtnLevel"); });
  game.Frames(kSettleFrames);
  return Drive::ReachableCenter("LevelPanel/BtnLevel");
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? NAN : values[values.size() / 2];
}

}  // namespace

std::map<std::string, double> MeasureWindow(int runs) {
  const XServer server;
  const Vec2 play = WherePlayIs();
  std::map<std::string, std::vector<double>> samples;
  const auto keepShares = [&](const std::string& name, std::pair<double, double> shares) {
    samples["window: " + name + ", the game"].push_back(shares.first);
    samples["window: " + name + ", the X server"].push_back(shares.second);
    samples["window: " + name + ", together"].push_back(shares.first + shares.second);
  };
  for (int i = 0; i < runs; ++i) {
    // A player's usual start is not the first: each measured run starts on a data folder that a start before it filled
    // and left on the first screen, with level 1 still to play.
    const TemporaryFolder folder("brindlecote-bench-");
    {
      Run first(server, Stillness::FirstScreen, folder.Path());
      samples["window: first picture, first start"].push_back(first.AwaitFirstPicture());
      Pause(kSettleSeconds);
    }
    {
      Run run(server, Stillness::FirstScreen, folder.Path());
      samples["window: first picture"].push_back(run.AwaitFirstPicture());
      Pause(kSettleSeconds);
      keepShares("first screen", run.Shares());
      samples["window: peak memory of the first screen"].push_back(run.PeakMegabytes());
      run.Click(play);
      Pause(kSettleSeconds);
      run.ExpectNewScreen();
      keepShares("board at rest", run.Shares());
    }
    {
      Run run(server, Stillness::Frozen, folder.Path());
      run.AwaitFirstPicture();
      Pause(kSettleSeconds);
      keepShares("nothing changing", run.Shares());
    }
  }
  std::map<std::string, double> figures;
  for (auto& [name, values] : samples) figures[name] = Median(std::move(values));
  return figures;
}

int RunFrozenWindow(const std::string& dataFolder) {
  Game::Application application(LaunchOptions{.dataFolder = dataFolder, .seed = 1});
  Tovane::Window window(kTitle, nullptr, "", false);
  application.Launch();
  Scene::Current().Host().AfterRealSeconds(kFreezeAfter, {&Scene::Current().Host(), [] { Clock::SetTimeScale(0); }});
  window.Run();
  return 0;
}

}  // namespace Brindlecote::Bench

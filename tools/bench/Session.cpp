/*
 * Launches the whole game in this process on a scratch folder and steps it one frame at a time,
 * giving back how long frames took. The waiting and input methods run their frames through
 * Frame(), and input is posted before a frame so that handling it falls in the measured time.
 * State and buttons are read by driver commands between frames, outside that time. The scene, the
 * clock and the log are shared by the process, so one session has to end before the next begins.
 */
#include "tools/bench/Session.h"

#include <fstream>

#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"
#include "platform/headless/Headless.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/pixels/SceneRecorder.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "tools/drive/NodeNames.h"

namespace Brindlecote::Bench {

namespace {

constexpr int kPatience = 20 * 60;      // Frames.
constexpr int kFramesBetweenLooks = 6;  // As a player glances at the screen, and cheaper than looking at every frame.

// W, S, A and D, in the order of the level files' directions: up, down, left, right.
constexpr char kDirectionKeys[] = "wsad";

}  // namespace

Session::Session(std::string_view settings) {
  std::ofstream(m_Folder.Path() / "settings.json") << settings;

  PlatformLog::Redirect([this](PlatformLog::Severity severity, std::string_view) {
    if (severity == PlatformLog::Severity::Exception) ++m_Exceptions;
  });
  Scene::Shutdown();
  Clock::FollowSystemDate();
  // Noon of the current day: a run begun at 23:59 would otherwise cross midnight a minute later.
  Clock::SetDate(Clock::UtcNow().Date().AddDays(0.5));
  m_Application.emplace(LaunchOptions{.dataFolder = (m_Folder.Path() / "data").string(),
                                      .settingsFile = (m_Folder.Path() / "settings.json").string(),
                                      .seed = 1});
  m_Application->Launch();
}

// The application goes while the scene still stands, and the log handler last, as it holds `this`
// and still counts what the teardown logs.
Session::~Session() {
  m_Application.reset();
  Scene::Shutdown();
  PlatformLog::Redirect(nullptr);
}

Value Session::Do(std::string_view command) {
  const Value reply = m_Driver.Run(command);
  if (!reply["ok"].As<bool>()) throw std::runtime_error(Format("{0}: {1}", command, reply["error"]));
  return reply;
}

double Session::Frame() {
  return Time([&] {
    Headless::Step();
    const Vec2 size = Screen::Current().Size();
    if (m_Compositor.MayChange(size)) m_Compositor.Update(RecordScreen(), size);
  });
}

// `done` is asked before each frame, so a condition that already holds costs no frame and gives 0.
// Its own time is not counted.
double Session::FramesUntil(const std::function<bool()>& done, int patience) {
  double longest = 0;
  for (int frame = 0; !done(); ++frame) {
    if (frame == patience) {
      throw std::runtime_error(Format("the game never came to where it was awaited; it shows {0} with {1}",
                                      Do("state")["panels"], Do("buttons")["buttons"]));
    }
    longest = std::max(longest, Frame());
  }
  return longest;
}

double Session::Reach(std::string_view target, const std::vector<std::string>& taps) {
  static const std::vector<std::string> kRefusals{"ReviewPanel/BtnClose", "SkinRewardPanel/BtnClose"};
  double longest = 0;
  // Looks fall on frames 0, 6, 12 and so on. A tap runs two frames but counts as one here.
  for (int frame = 0;; ++frame) {
    if (frame == kPatience) throw std::runtime_error(Format("{0} never came; {1} is shown", target, Do("buttons")));
    if (frame % kFramesBetweenLooks != 0) {
      longest = std::max(longest, Frame());
      continue;
    }
    const Value reply = Do("buttons");
    std::string next;
    for (const Value& button : reply["buttons"].AsList()) {
      const std::string name = button["name"].As<std::string>();
      if (name == target) return longest;
      // The last match in the list is tapped, but the target goes before it wherever it stands.
      if (std::ranges::count(taps, name) || std::ranges::count(kRefusals, name)) next = name;
    }
    longest = std::max(longest, next.empty() ? Frame() : Tap(next));
  }
}

double Session::Frames(int count) {
  double longest = 0;
  for (int frame = 0; frame < count; ++frame) longest = std::max(longest, Frame());
  return longest;
}

double Session::Key(char key) {
  const std::optional<Tovane::Key> pressed = ParseKey(std::string(1, key));
  if (!pressed) throw std::runtime_error(Format("no key {0}", std::string(1, key)));
  // Down and up fall in separate frames, so that the key is held for one.
  Input::PostKey(*pressed, true);
  double longest = Frame();
  Input::PostKey(*pressed, false);
  return std::max(longest, Frame());
}

double Session::Tap(std::string_view name) {
  Input::PostPointerMove(Drive::ReachableCenter(name));
  Input::PostPointerButton(true);
  double longest = Frame();
  Input::PostPointerButton(false);
  return std::max(longest, Frame());
}

bool Session::IsOpen(std::string_view panel) {
  const Value state = Do("state");
  for (const Value& open : state["panels"].AsList()) {
    if (open.As<std::string>() == panel) return true;
  }
  return false;
}

bool Session::CanTap(std::string_view name) {
  const Value reply = Do("buttons");
  for (const Value& button : reply["buttons"].AsList()) {
    if (button["name"].As<std::string>() == name) return true;
  }
  return false;
}

// Takes the hints once, before the first move. Direction 3, for example, presses 'd', and the next
// key waits until the round is no longer Animating.
double Session::PlayToWin() {
  double longest = 0;
  const Value snake = Snake();
  for (const Value& direction : snake["hints"].AsList()) {
    longest = std::max(longest, Key(kDirectionKeys[direction.As<int>()]));
    for (int frame = 0;; ++frame) {
      if (frame == kPatience) throw std::runtime_error("a move never came to its end");
      if (frame % kFramesBetweenLooks == 0) {
        const Value now = Snake();
        // A null snake ends the wait too, as there is no round left to wait for.
        if (now.IsNull() || now["round"].ToString() != "Animating") break;
      }
      longest = std::max(longest, Frame());
    }
  }
  return longest;
}

}  // namespace Brindlecote::Bench

// A seeded monkey plays the whole game through the driver's input: taps on whatever can be tapped, stray clicks and
// drags, keys, typing, the network and the focus coming and going, and the shortcuts into every mode. Whatever it does,
// the game must not crash or log an exception, must never owe the player coins, and must never leave a screen with no
// way on; and the screen that the recorder takes over from its last record where no change was noted must be the screen
// recorded afresh, or the window would go on showing an old picture. BRINDLECOTE_MONKEY_ACTIONS sets a longer run than
// CI's.
#include <deque>
#include <random>

#include "platform/base/Format.h"
#include "platform/render/pixels/SceneRecorder.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

constexpr int kActionsPerSeed = 400;
constexpr double kLongestWayOn = 15;  // Seconds that a screen with nothing to tap may take to go on by itself.
constexpr size_t kRemembered = 40;    // Of the last actions, told when something goes wrong.
constexpr int kSnakeLevels = 150, kFrogLevels = 20;

const std::vector<std::string> kKeys{"w",      "a",      "s",         "d",   "up", "down", "left", "right", "space",
                                     "escape", "return", "backspace", "tab", "1",  "e",    "q",    "z"};
const std::vector<std::string> kTexts{"Snake", "ÄÖü ñ", "مرحبا", "日本語", "", "a\tb", "%s{0}\\n", "0123456789"};

class MonkeyTest : public GameTest {
 protected:
  void Run(uint32_t seed, int actions) {
    m_Random.seed(seed);
    Launch();
    Scene::Current().settle.Add({kNoOwner, [this] { CompareRecords(); }});
    for (int action = 0; action < actions; ++action) {
      Act();
      Check();
      if (HasFatalFailure()) return;
    }
  }

 private:
  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(m_Random); }
  template <class T>
  const T& Any(const std::vector<T>& choices) {
    return choices[Below(static_cast<int>(choices.size()))];
  }
  std::string Point() { return Format("{0} {1}", Below(Screen::kDesignSize.x), Below(Screen::kDesignSize.y)); }

  // Most of what a player does is to tap what is there.
  void Act() {
    const int roll = Below(100);
    const std::vector<std::string> buttons = Buttons();
    if (roll < 55 && !buttons.empty()) return Expect("tap " + Any(buttons));
    if (roll < 62) return Attempt("click " + Point());
    if (roll < 67) return Attempt("drag " + Point() + " " + Point());
    if (roll < 78) return Attempt("key " + Any(kKeys));
    if (roll < 81) return Attempt("type " + Any(kTexts));
    if (roll < 83) {
      m_Online = Below(2);
      return Attempt(Format("network {0}", m_Online ? "on" : "off"));
    }
    if (roll < 85) {
      Attempt("focus off");
      return Attempt("focus on");
    }
    if (roll < 87) return Attempt(Format("level {0}", 1 + Below(kSnakeLevels)));
    if (roll < 89) return Attempt(Format("frog {0}", 1 + Below(kFrogLevels)));
    if (roll < 90) return Attempt(Format("cell {0} {1}", Below(12), Below(8)));
    Attempt(Format("wait {0}", Below(20) / 10.0));
  }

  // A command that the game may refuse, as a shortcut into a level that is not there yet.
  void Attempt(const std::string& command) {
    Remember(command);
    Try(command);
  }

  // What `buttons` lists, a tap reaches.
  void Expect(const std::string& command) {
    Remember(command);
    const Value reply = Try(command);
    EXPECT_TRUE(reply["ok"].As<bool>()) << reply["error"].ToString() << History();
  }

  void Check() {
    const std::vector<std::string> exceptions = TakeExceptions();
    ASSERT_THAT(exceptions, testing::IsEmpty()) << History();
    const Value state = State();
    if (const Value& record = state["record"]; !record.IsNull()) {
      ASSERT_GE(record["coinNum"].As<int>(), 0) << History();
    }
    // Offline, the game waits for the network: its coming back is the way on.
    if (Buttons().empty() && !m_Online) {
      m_Online = true;
      Attempt("network on");
    }
    for (double waited = 0; Buttons().empty(); waited += 0.5) {
      ASSERT_LT(waited, kLongestWayOn) << "no way on from " << state["panels"].ToString() << History();
      Do("wait 0.5");
    }
  }

  // Before each frame, so once after every frame.
  void CompareRecords() {
    const DrawList kept = RecordScreen(), afresh = RecordScreen(true);
    if (kept != afresh) {
      const auto [differs, _] = std::ranges::mismatch(kept, afresh);
      ADD_FAILURE() << "the screen changed unnoted, from picture " << differs - kept.begin() << " of " << afresh.size()
                    << " on " << State()["panels"].ToString() << History();
    }
  }

  void Remember(const std::string& command) {
    m_History.push_back(command);
    if (m_History.size() > kRemembered) m_History.pop_front();
  }

  std::string History() const {
    std::string told = "\nafter:";
    for (const std::string& command : m_History) told += "\n  " + command;
    return told;
  }

  std::mt19937 m_Random;
  std::deque<std::string> m_History;
  bool m_Online = true;
};

int Actions() {
  const char* asked = getenv("BRINDLECOTE_MONKEY_ACTIONS");
  return asked ? std::stoi(asked) : kActionsPerSeed;
}

class SeededMonkeyTest : public MonkeyTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(SeededMonkeyTest, BreaksNothingAndNeverStrands) { Run(GetParam(), Actions()); }

INSTANTIATE_TEST_SUITE_P(Seeds, SeededMonkeyTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Brindlecote::Game

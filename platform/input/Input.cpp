/*
 * Holds the state of the keys, the pointer and the typed edits for the current frame, in one
 * shared State that the functions of Input read and write. The Post functions only queue events.
 * When a frame begins, BeginFrame forgets the changes of the last frame and applies events from
 * the front of the queue until one has to wait, and only then are gestures recognised from the
 * result. Queries made later in the frame therefore agree with each other.
 */
#include "platform/input/Input.h"

#include <bitset>
#include <deque>
#include <variant>

#include "platform/base/Strings.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Scene.h"

namespace Tovane {
namespace {

// Counts on Down being the last member of Key: both the bitset and the switches below are indexed
// by the key's value.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Down) + 1;

struct KeyEvent {
  Key key;
  bool down;
};
struct MoveEvent {
  Vec2 position;
};
struct ButtonEvent {
  bool down;
};
struct WheelEvent {
  Vec2 notches;
};

Key ReportedAs(Key key) {
  switch (key) {
    case Key::Up: return Key::W;
    case Key::Left: return Key::A;
    case Key::Down: return Key::S;
    case Key::Right: return Key::D;
    default: return key;
  }
}

// Looks at the key as reported, so the cursor keys pass too: Up counts as W.
bool IsPlayersKey(Key key) {
  return std::ranges::count(std::array{Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Escape}, ReportedAs(key)) > 0;
}

// Takes the key as it was pressed, not as ReportedAs gives it, or Left would arrive as A and never
// move the caret.
std::optional<TextEdit::Kind> EditOf(Key key) {
  switch (key) {
    case Key::Backspace: return TextEdit::Backspace;
    case Key::Delete: return TextEdit::Delete;
    case Key::Left: return TextEdit::Left;
    case Key::Right: return TextEdit::Right;
    case Key::Home: return TextEdit::Home;
    case Key::End: return TextEdit::End;
    case Key::Return: return TextEdit::Submit;
    case Key::Escape: return TextEdit::Cancel;
    default: return std::nullopt;
  }
}

struct Switch {
  bool held = false, changed = false;

  bool WentDown() const { return held && changed; }
  bool WentUp() const { return !held && changed; }

  // False when the change has to wait for the next frame.
  bool Turn(bool down) {
    // An event that changes nothing is dealt with at once and uses up no frame.
    if (held == down) return true;
    if (changed) return false;
    held = down;
    return changed = true;
  }
};

struct State {
  void BeginFrame() {
    for (Switch& key : keys) key.changed = false;
    pointer.changed = false;
    wheel = {};
    edits.clear();
    // The first event that returns false stays at the front, which keeps the order. Down, up and
    // down again, posted together for one key, take three frames.
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
      queue.pop_front();
    }
  }

  // Each tells whether the event is dealt with, or must wait for the next frame with all that follows it.
  bool Apply(const KeyEvent& event) {
    const size_t index = static_cast<size_t>(event.key);
    if (event.down && focus) {
      if (const auto edit = EditOf(event.key)) edits.push_back({*edit});
      // Marks the key without turning its switch, so that when the focus goes while the key is
      // still down, its repeats don't start a press in the game.
      pressed.set(index);
      return true;
    }
    const bool repeats = event.down && pressed.test(index);
    if (!repeats && (developerKeys || IsPlayersKey(event.key)) && !Of(ReportedAs(event.key)).Turn(event.down)) {
      return false;
    }
    // Only set once Turn has succeeded. Set any earlier, a press that has to wait would look like
    // a repeat in the next frame and be lost.
    pressed.set(index, event.down);
    return true;
  }

  bool Apply(const MoveEvent& event) {
    if (pointer.changed) return false;  // A press is seen where it happened.
    position = event.position;
    return true;
  }

  bool Apply(const ButtonEvent& event) { return pointer.Turn(event.down); }

  bool Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool Apply(const TextEdit& edit) {
    if (focus) edits.push_back(edit);
    return true;
  }

  // Asked by the queries, not when events are applied: under a withholder the switches go on
  // turning, so a key let go meanwhile isn't still held afterwards.
  bool ReportsKeys() const { return !focus && !withholder; }
  Switch& Of(Key key) { return keys[static_cast<size_t>(key)]; }

  std::deque<std::variant<KeyEvent, MoveEvent, ButtonEvent, WheelEvent, TextEdit>> queue;
  std::bitset<kKeyCount> pressed;  // On the keyboard, whether or not the game was told.
  std::array<Switch, kKeyCount> keys;
  Switch pointer;
  Vec2 position, wheel;
  std::vector<TextEdit> edits;
  Ref<Object> focus, withholder;
  std::string clipboard;
  bool copied = false, developerKeys = false, multiTouch = false;
};

State& Now() { return Global<State>(); }

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
  for (const auto& [member, value] : NamesOfEnum(Key()).Members()) {
    // The second test lets "7" find Alpha7.
    if (EqualsIgnoringCase(member, name) || member == "Alpha" + std::string(name)) return static_cast<Key>(value);
  }
  return std::nullopt;
}

namespace Input {

bool KeyDown(Key key) { return Now().ReportsKeys() && Now().Of(key).WentDown(); }
bool KeyHeld(Key key) { return Now().ReportsKeys() && Now().Of(key).held; }
bool KeyUp(Key key) { return Now().ReportsKeys() && Now().Of(key).WentUp(); }
void WithholdKeys(Object* holder) { Now().withholder = holder; }
void AllowDeveloperKeys(bool allowed) { Now().developerKeys = allowed; }

Vec2 PointerPosition() { return Now().position; }
bool PointerDown() { return Now().pointer.WentDown(); }
bool PointerHeld() { return Now().pointer.held; }
bool PointerUp() { return Now().pointer.WentUp(); }
Vec2 Wheel() { return Now().wheel; }

void SetTextFocus(Object* holder) { Now().focus = holder; }
Object* TextFocus() { return Now().focus.Get(); }
const std::vector<TextEdit>& TextEdits() { return Now().edits; }

const std::string& Clipboard() { return Now().clipboard; }
void SetClipboard(std::string text) {
  Now().clipboard = std::move(text);
  Now().copied = true;
}

bool MultiTouchEnabled() { return Now().multiTouch; }
void SetMultiTouchEnabled(bool enabled) { Now().multiTouch = enabled; }

void Start() {
  Scene::Current().frameBegins.Add(+[] {
    Now().BeginFrame();
    Gestures::Recognise();
  });
}

void PostKey(Key key, bool down) { Now().queue.push_back(KeyEvent{key, down}); }
void PostPointerMove(Vec2 position) { Now().queue.push_back(MoveEvent{position}); }
void PostPointerButton(bool down) { Now().queue.push_back(ButtonEvent{down}); }
void PostWheel(Vec2 notches) { Now().queue.push_back(WheelEvent{notches}); }
void PostTextEdit(TextEdit edit) { Now().queue.push_back(std::move(edit)); }

// Reading the flag clears it, so each copy is told once, and several copies between two calls
// count as one.
bool TakeClipboardChange() { return std::exchange(Now().copied, false); }

}  // namespace Input
}  // namespace Tovane

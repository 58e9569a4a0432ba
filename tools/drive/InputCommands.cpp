/*
 * Builds the table of commands that act as the player and the device do. Most are made by Doing,
 * which pairs an action with the readers of its arguments and runs it only after all of them and
 * the end check have passed. Points arrive in pixels from the top and are flipped; nodes are named
 * and resolved to a reachable centre.
 */
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/headless/Headless.h"
#include "platform/scene/Scene.h"
#include "tools/drive/NodeNames.h"

namespace Brindlecote::Drive {
namespace {

Vec2 ReadPoint(Arguments& arguments) {
  // Declarators in one declaration are evaluated in order, so x takes the first word.
  const double x = arguments.Number(), y = arguments.Number();
  return FlipVertically(Vec2(x, y));
}

Vec2 ReadCenter(Arguments& arguments) { return ReachableCenter(Trim(arguments.Rest())); }

double ReadSeconds(Arguments& arguments) {
  const double seconds = arguments.Number();
  if (seconds < 0) throw Refusal("time does not run backwards");
  return seconds;
}

Key ReadKey(Arguments& arguments) {
  const std::string name = arguments.Word();
  if (const std::optional<Key> key = ParseKey(name)) return *key;
  throw Refusal(Format("no key \"{0}\"", name));
}

void Type(std::string text) {
  if (!Input::TextFocus()) throw Refusal("no text field has the focus");
  Headless::Type(std::move(text));
}

// The finger comes up even where its node has gone meanwhile.
ValueMap Release(Arguments arguments) {
  try {
    Headless::Release(ReadCenter(arguments));
    return {};
  } catch (const Refusal&) {
    // A hidden or covered node would otherwise leave the pointer held for the commands that
    // follow; the refusal is still passed on.
    if (Input::PointerHeld()) Headless::Release(Input::PointerPosition());
    throw;
  }
}

void SetNetwork(bool on) {
  Device::SetReachability(on ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable);
}

// As a phone tells of leaving the game and coming back to it.
void SetFocus(bool on) {
  Scene::Current().NotifyFocus(on);
  Scene::Current().NotifyPause(!on);
}

// A command that reads its arguments in order, acts on them and has nothing to report.
template <class Act, class... Readers>
Command Doing(Act act, Readers... readers) {
  // Captured by copy, as the returned command outlives this call.
  return [=](Arguments arguments) {
    // Braces, unlike a function call's parentheses, fix left-to-right evaluation: for "drag 1 2 3
    // 4" the first ReadPoint takes 1 2 and the second 3 4.
    const std::tuple values{std::invoke(readers, arguments)...};
    arguments.End();
    std::apply(act, values);
    return ValueMap();
  };
}

}  // namespace

Commands InputCommands() {
  return {{"wait", Doing(Headless::Wait, ReadSeconds)},
          {"key", Doing(Headless::Strike, ReadKey)},
          {"type", Doing(Type, &Arguments::Rest)},
          {"tap", Doing(Headless::Click, ReadCenter)},
          {"press", Doing(Headless::Press, ReadCenter)},
          {"release", Release},
          {"click", Doing(Headless::Click, ReadPoint)},
          {"drag", Doing([](Vec2 from, Vec2 to) { Headless::Drag(from, to); }, ReadPoint, ReadPoint)},
          {"wheel", Doing([](Vec2 at, double notches) { Headless::Scroll(at, Vec2(0, notches)); }, ReadPoint,
                          &Arguments::Number)},
          {"network", Doing(SetNetwork, &Arguments::OnOrOff)},
          {"focus", Doing(SetFocus, &Arguments::OnOrOff)}};
}

}  // namespace Brindlecote::Drive

// Tabs, switches, page dots and list rows show their state by two children, "On" and "Off", of which one is active.
#pragma once

#include "platform/scene/Node.h"

namespace Brindlecote::Game {

inline void ShowOnOff(Node& node, bool on) {
  node.Find("On")->SetActive(on);
  node.Find("Off")->SetActive(!on);
}

}  // namespace Brindlecote::Game

// How the stand-ins answer. What they post here reaches the game between frames, in order, and never inside the call
// that asked for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"

namespace Tovane {

// A behaviour that takes the messages which are sent to its node by name.
class MessageReceiver {
 public:
  virtual void OnMessage(std::string_view message, const std::string& text) = 0;

 protected:
  ~MessageReceiver() = default;
};

namespace Inbox {

// After that much real time, and not before `mayArrive`, if there is one, says so.
void Post(Action answer, double seconds = 0, std::function<bool()> mayArrive = {});

// A message that finds no receiver on a node of that name is lost, with a line in the log.
void Send(std::string nodeName, std::string message, std::string text = "", double seconds = 0);

}  // namespace Inbox
}  // namespace Tovane

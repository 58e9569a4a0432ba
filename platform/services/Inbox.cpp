#include "platform/services/Inbox.h"

#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane::Inbox {
namespace {

struct Letter {
  Action answer;
  double due;
  std::function<bool()> mayArrive;

  bool IsDue() const { return due <= Clock::RealTime() && (!mayArrive || mayArrive()); }
};

struct Tray : Object {
  Tray() { Scene::Current().frameBegins.Add({this, &Tray::Deliver}); }

  // What is posted meanwhile waits for the next frame.
  void Deliver() {
    // The batch is moved out first, because an answer may itself post and so grow the vector
    // during the loop.
    for (Letter& letter : std::exchange(letters, {})) {
      if (letter.IsDue()) {
        Guarded(letter.answer);
      } else {
        letters.push_back(std::move(letter));
      }
    }
    for (const Letter& letter : letters) {
      // A condition has no known time, so a letter with one asks for a frame at once and is tried
      // again.
      Scene::Current().WantFrameAt(letter.mayArrive ? Clock::RealTime() : letter.due);
    }
  }

  std::vector<Letter> letters;
};

void Hand(const std::string& nodeName, const std::string& message, const std::string& text) {
  const Node* node = Scene::Current().Find(nodeName);
  MessageReceiver* receiver = node ? node->Get<MessageReceiver>() : nullptr;
  if (!receiver) return PlatformLog::Warning(Format("No \"{0}\" to receive {1}", nodeName, message));
  receiver->OnMessage(message, text);
}

}  // namespace

void Post(Action answer, double seconds, std::function<bool()> mayArrive) {
  Global<Tray>().letters.push_back({std::move(answer), Clock::RealTime() + seconds, std::move(mayArrive)});
  Scene::Current().WantFrameAt(Clock::RealTime() + seconds);
}

void Send(std::string nodeName, std::string message, std::string text, double seconds) {
  Post({kNoOwner, [=] { Hand(nodeName, message, text); }}, seconds);
}

}  // namespace Tovane::Inbox

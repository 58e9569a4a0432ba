/*
 * Answers permission requests with the reply that is currently set, and remembers what was
 * granted. Request queues one Reply for each name, and IsGranted reads the set that Reply fills.
 */
#include "platform/services/Permissions.h"

#include <set>

#include "platform/scene/Scene.h"
#include "platform/storage/Journal.h"

namespace Tovane::Permissions {
namespace {

struct State {
  Answer answer = Answer::Granted;
  std::set<std::string> granted;
};

// The answer is read here, not at the request, so a SetAnswer made in between still counts.
void Reply(const std::string& name, const Callbacks& callbacks) {
  switch (Global<State>().answer) {
    // Recorded first, so that IsGranted is already true inside the callback. A later denial does
    // not take the grant back.
    case Answer::Granted: Global<State>().granted.insert(name); return callbacks.granted(name);
    case Answer::Denied: return callbacks.denied(name);
    case Answer::DeniedForGood: return callbacks.deniedForGood(name);
  }
}

}  // namespace

bool IsGranted(const std::string& name) { return Global<State>().granted.contains(name); }

void Request(const std::vector<std::string>& names, Callbacks callbacks) {
  Journal::Record("Permissions", "Request", Args(names.begin(), names.end()));
  for (const std::string& name : names) {
    Scene::Current().Host().AfterRealSeconds(0, {kNoOwner, [name, callbacks] { Reply(name, callbacks); }});
  }
}

void SetAnswer(Answer answer) { Global<State>().answer = answer; }

}  // namespace Tovane::Permissions

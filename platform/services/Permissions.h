// Stands in for the runtime-permission plug-in. A desktop asks nobody, so whatever is requested is granted.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"

namespace Tovane::Permissions {

// Each is called with the permission's name.
struct Callbacks {
  Callback<void(const std::string&)> granted, denied, deniedForGood;
};

// True once it has been requested and granted in this run.
bool IsGranted(const std::string& name);

// Answers for each name in turn, in the next frame.
void Request(const std::vector<std::string>& names, Callbacks callbacks);

// What the player answers from now on.
enum class Answer { Granted, Denied, DeniedForGood };
void SetAnswer(Answer answer);

}  // namespace Tovane::Permissions

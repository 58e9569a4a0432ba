// What the game asked of the stand-ins for outside services: journal.jsonl in the persistent folder, a call to a line.
// Main thread only.
#pragma once

#include <string_view>

#include "platform/base/Value.h"

namespace Tovane::Journal {

// When the file would outgrow this, it becomes journal.previous.jsonl and a new one begins.
inline constexpr size_t kLargestFile = 2 << 20;

// Never pass a key or a password. A disk that refuses costs the line and nothing else.
void Record(std::string_view service, std::string_view call, Args args = {});

// The file's lines, oldest first, each with "time", "service", "call" and "args"; optionally one service's only.
ValueList Read(std::string_view service = "");

// The "args" of every such call.
std::vector<Args> Calls(std::string_view service, std::string_view call);

}  // namespace Tovane::Journal

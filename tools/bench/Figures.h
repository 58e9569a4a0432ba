// The measurements of the whole game that are no loop of one operation: launching, playing through, memory, a still
// screen's processor time and the driver's speed. Each runs in a process of its own, so that it starts cold and its
// peak memory is its own.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace Brindlecote::Bench {

// Each measures and gives its figures by name.
using Measure = std::function<std::map<std::string, double>()>;
const std::map<std::string, Measure>& Journeys();

// When the program started, for the time to the first picture.
void NoteStart();

}  // namespace Brindlecote::Bench

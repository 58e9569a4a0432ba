// A large counter in the key/value store, kept as billions, millions, thousands and units.
#pragma once

#include <string>

namespace Tovane::MeasureUnitHelper {

// Adds the parts from the units up. If the counter would fall below zero on the way, nothing is stored.
bool AddCount(int billions, int millions, int thousands, int units);

// Whether the counter holds at least that much.
bool CompareToTotal(int billions, int millions, int thousands, int units);

// In its largest unit: "12.5K".
std::string GetTotalCount();

}  // namespace Tovane::MeasureUnitHelper

// Shaping the parameters of an event for a service.
#pragma once

#include "platform/base/Value.h"

namespace Tovane::EventParameters {

// Entries of `overrides` replace those of the same key.
ValueMap Merged(ValueMap base, const ValueMap& overrides);

ValueMap AsTexts(const ValueMap& parameters);

// Just that entry, or none for a null label.
ValueMap OfLabel(std::string_view key, const Value& label);

// For the services that want a label with every event.
inline Value LabelOrEmpty(const Value& label) { return label.IsNull() ? Value("empty") : label; }

// Up to 15 significant digits, so that 0.0041 * 1000 reads "4.1". The same in every locale.
std::string NumberText(double number);

}  // namespace Tovane::EventParameters

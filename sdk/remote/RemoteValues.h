// The remote values that tune the ads, the milestones and the attribution: their defaults, and who is given them.
#pragma once

#include "platform/base/Value.h"

namespace Tovane::RemoteValues {

ValueMap Defaults();

// Both hand out what is active now. A value of the wrong form ends that quietly, and those after it are not applied.
void ApplyAdPacing();
void ApplyAll();

}  // namespace Tovane::RemoteValues

// The toolboxes, whole: Helper and CustomExtensions (the framework's), GameExtensions (the game's, which shares most of
// its code with CustomExtensions), TimeHelper and PlinthExt. Each header below holds one subject from all of them, and
// is quicker to compile on its own. The few helpers that need resources or panels are in res/ and ui/.
#pragma once

#include "core/helpers/Collections.h"
#include "core/helpers/Dates.h"
#include "core/helpers/DeviceHelpers.h"
#include "core/helpers/Hierarchy.h"
#include "core/helpers/Parsers.h"
#include "core/helpers/PlinthExt.h"
#include "core/helpers/Texts.h"
#include "core/helpers/Transforms.h"
#include "core/helpers/Visuals.h"
#include "core/time/CallWithDelay.h"

// The game's name for the platform's certificate check: the same class.
#pragma once

#include "platform/net/Certificate.h"

namespace Brindlecote::Game {

using BypassCertificate = Tovane::BypassCertificate;

}  // namespace Brindlecote::Game

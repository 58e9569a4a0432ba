// What a program does for this folder before its first frame.
#pragma once

namespace Tovane {

// Registers the behaviours that templates may name, and lets the tables reach the cloud text store.
void RegisterSocialClasses();

}  // namespace Tovane

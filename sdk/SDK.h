// What a program does for sdk/ and ads/ before its first frame.
#pragma once

namespace Tovane {

// Registers the adapters that settings may name, and the ad bridge for the first scene.
void RegisterSDKClasses();

// Throws DataError on a mistake in the settings file's "SDKConfig", "remote" or "ads".
void CheckSDKSettings();

}  // namespace Tovane

// What a program does for this layer before its first frame.
#pragma once

namespace Tovane {

// Registers the behaviours that templates may name.
void RegisterResClasses();

// Makes the application package's "resources/" the built-in resources, once the persistent folder is set. Throws
// DataError when there is no package.
void MountPackage();

// Throws DataError on a mistake in the settings file's "AppConfig" or "ProjectConfig".
void CheckResSettings();

}  // namespace Tovane

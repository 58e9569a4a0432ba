// What a program does for this layer before its first frame, once the platform knows its folders and its settings.
#pragma once

namespace Tovane {

// Registers the behaviours that templates may name.
void RegisterResClasses();

// Makes the application package's "resources/" the built-in resources. Throws DataError when there is no package.
void MountPackage();

// Throws DataError on a mistake in the settings file's "AppConfig" or "ProjectConfig". Call it after MountPackage.
void CheckResSettings();

}  // namespace Tovane

// Parts of file names.
#pragma once

#include <string>
#include <string_view>

namespace Tovane::PathHelper {

std::string FileNameWithoutSuffix(std::string_view name);

// "UI/Panels/WinPanel.tpl" gives "WinPanel".
std::string FullAssetPath2Name(std::string_view fullPath);

// The full path of the file's folder, with a closing "/".
std::string GetFolderPath(std::string_view filePath);

// Whether a name from outside stays below whichever folder it is appended to.
bool IsConfinedName(std::string_view name);

// The hash that names the save file and downloaded pictures. It runs over UTF-16 code units.
int StringHash(std::string_view text);

}  // namespace Tovane::PathHelper

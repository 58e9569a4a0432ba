// A developer's tool that keeps two positions of a guide in a small JSON file: the working copy in the persistent
// "GuideInfo/" folder, and the copy that the game reads under "Res/GuideInfo/", since the package itself is read-only.
#pragma once

#include <optional>

#include "platform/data/Fields.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

struct GuideInfo {
  std::string Position1, Position2;

  void Describe(Fields& fields) { FIELDS(Position1, Position2); }
  friend bool operator==(const GuideInfo&, const GuideInfo&) = default;
};

namespace GuideInfoHelper {

// The working copy; its folder is made when missing.
std::string GetEditorSavePath(std::string_view name);
// Where the game reads it, relative to its resources.
std::string GetRuntimeSavePath(std::string_view name);

// Writes both copies. A disk that refuses is logged.
void SaveGuideInfo(std::string_view name, const GuideInfo& info);
// Null when there is none, or when it is not a guide's positions (logged).
std::optional<GuideInfo> GetGuideInfo(std::string_view name);
// Makes the game's copies anew from the working ones.
void ExportAllGuideInfos();

}  // namespace GuideInfoHelper
}  // namespace Brindlecote::Game

// The game's own switches, from data/resources/Config/GameConfig.json.
#pragma once

#include "puzzle/Game.h"
#include "res/config/ConfigAsset.h"

namespace Brindlecote::Game {

struct GameConfig : ConfigAsset<GameConfig> {
  static constexpr char kSection[] = "GameConfig";

  bool isCheating = false;          // Opens locked levels, and grants rewards without their ads.
  bool isPlinthEditorTips = false;  // Numbered levels treat hints as the editor does.
  int diyVersionNum = 1;            // Goes with every request to the level service.
  std::string privacyPolicyUrl = "https://brindlecote.example/privacy";  // The settings link to it.

  void Describe(Fields& fields) { FIELDS(isCheating, isPlinthEditorTips, diyVersionNum, privacyPolicyUrl); }

  static std::optional<GameConfig> LoadInstance() {
    return ParseConfigAsset<GameConfig>(LoadConfigAsset(kSection, "Resources/Config/GameConfig"));
  }
};

}  // namespace Brindlecote::Game

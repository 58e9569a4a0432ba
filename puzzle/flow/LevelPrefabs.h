// The templates from which snake and frog levels are built. One that cannot be loaded stays null.
#pragma once

#include <map>

#include "platform/render/TileMap.h"
#include "platform/scene/Template.h"
#include "puzzle/level/TileMapSaveData.h"

namespace Brindlecote::Game {

struct LevelPrefabs {
  static LevelPrefabs Load();

  TemplatePtr tileMapPrefab, gameRootPrefab, tipPrefab, snakePrefab, bodyPrefab;
  TemplatePtr fragDustFxPrefab, fragDestroyFxPrefab, bombBoomFxPrefab, pepperFxPrefab, fireFxPrefab;
  std::map<TileMapObjectType, TemplatePtr> mapObjPrefabDict;
  TilePtr soilTileBasePrefab;  // The walls; it follows the background.

  TemplatePtr frogMapPrefab, frogGameRootPrefab, frogShadowPrefab, frogWaterPrefab;
  TemplatePtr frogFoamGroundPrefab, frogFoamLeafPrefab, frogFoamLeafJumpPrefab, frogFoamLeafMovePrefab;
  TemplatePtr frogTipPrefab, frogAttackTipPrefab, frogHoldTipPrefab;
  std::vector<TemplatePtr> frogGrassPrefabList;
  std::map<std::string, TemplatePtr> frogMapObjPrefabDict;  // By the kind's name.
  TilePtr frogGroundTileBasePrefab;
};

}  // namespace Brindlecote::Game

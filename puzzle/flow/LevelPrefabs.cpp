/*
 * Gathers in one pass the templates and tiles for snake and frog levels, most of them by name from
 * a folder for each of the two games, so that building a level can pick them by field or by kind.
 */
#include "puzzle/flow/LevelPrefabs.h"

namespace Brindlecote::Game {

LevelPrefabs LevelPrefabs::Load() {
  const auto snake = [](const std::string& name) { return Resources().Load<Template>("Prefabs/Snake/" + name); };
  const auto frog = [](const std::string& name) { return Resources().Load<Template>("Prefabs/Frog/" + name); };

  // Designated initializers must keep the order in which the struct declares its members, so a new
  // field needs the same place in both. The two maps are left out here, start empty and are filled
  // below.
  LevelPrefabs prefabs{
      .tileMapPrefab = snake("TileMapPrefab"),
      .gameRootPrefab = snake("GameRoot"),
      .tipPrefab = snake("Tip"),
      .snakePrefab = snake("Snake"),
      .bodyPrefab = snake("Skin/Body"),
      .fragDustFxPrefab = snake("FragDustFx"),
      .fragDestroyFxPrefab = snake("FragDestroyFx"),
      .bombBoomFxPrefab = snake("BombFx"),
      .pepperFxPrefab = snake("PepperFx"),
      .fireFxPrefab = snake("FireFx"),
      .soilTileBasePrefab = Resources().Load<Tile>("Prefabs/Snake/soil"),
      .frogMapPrefab = frog("MapPrefab"),
      .frogGameRootPrefab = frog("FrogGameRoot"),
      .frogShadowPrefab = frog("Shadow"),
      .frogWaterPrefab = frog("Water"),
      .frogFoamGroundPrefab = frog("FoamGround"),
      .frogFoamLeafPrefab = frog("FoamLeaf"),
      .frogFoamLeafJumpPrefab = frog("FoamLeafJump"),
      .frogFoamLeafMovePrefab = frog("FoamLeafMove"),
      .frogTipPrefab = frog("Tip"),
      .frogAttackTipPrefab = frog("AttackTip"),
      .frogHoldTipPrefab = frog("HoldTip"),
      .frogGrassPrefabList = {frog("Grass_1"), frog("Grass_2"), frog("Grass_3")},
      .frogGroundTileBasePrefab = Resources().Load<Tile>("Prefabs/Frog/RuleTile_Ground"),
  };
  // The name of the enum value is also the file name, so renaming a value changes the path that is
  // loaded.
  for (const TileMapObjectType kind : kObjectKinds) prefabs.mapObjPrefabDict[kind] = snake(EnumName(kind));
  for (const char* kind : {"Stone", "Leaf", "Player", "Monster"}) prefabs.frogMapObjPrefabDict[kind] = frog(kind);
  return prefabs;
}

}  // namespace Brindlecote::Game

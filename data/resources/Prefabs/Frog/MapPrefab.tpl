// The code finds the tile map below it, and the two layers by name.
MapPrefab
  TileMap
    +TileMap cellSize=0.78
  ObjectLayer
  TipsLayer

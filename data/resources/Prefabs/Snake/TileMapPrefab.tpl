TileMapPrefab
  +Board
  TileMap
    +TileMap cellSize=0.46
  ObjectLayer
  TipsLayer

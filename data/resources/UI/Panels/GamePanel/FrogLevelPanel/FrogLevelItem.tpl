FrogLevelItem : UI/Pieces/LevelCell
  +FrogLevelItem

LevelItem : UI/Pieces/LevelCell
  +LevelItem

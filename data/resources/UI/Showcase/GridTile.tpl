// A tile of the showcase's grid.
GridTile size=96,96
  +Image sprite=Sprites/UI/LevelDone
  +UListItemView
  Label : UI/Pieces/Text/Label anchor=stretch margin=8,12,8,24

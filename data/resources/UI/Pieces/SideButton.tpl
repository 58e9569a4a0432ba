// One of the column on the left of a level.
SideButton : UI/Pieces/IconButton anchor=top-left size=80,80
  +Image sprite=Sprites/UI/ButtonCream

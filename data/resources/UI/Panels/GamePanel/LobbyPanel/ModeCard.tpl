// One of the lobby's ways of playing: its picture, and its name below.
ModeCard : UI/Pieces/Pressable size=328,330
  +Image sprite=Sprites/UI/ButtonBlue
  Picture : UI/Pieces/Icon anchor=top at=0,-134 size=300,240
  Label : UI/Pieces/Text/Label anchor=bottom at=0,52 size=300,60
    +Text size=36

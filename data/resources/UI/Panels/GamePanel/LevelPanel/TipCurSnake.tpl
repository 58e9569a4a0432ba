TipCurSnake active=false
  Marker : UI/Pieces/Icon at=0,30 size=112,112
    +Image sprite=Sprites/Map/Marker
    +SkinPortrait
    +Animator animations=Animations/Idle play=bob

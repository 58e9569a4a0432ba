TipCurSnake active=false
  Marker : UI/Pieces/Icon at=0,24
    +Image sprite=Sprites/Map/Marker
    +Animator animations=Animations/Idle play=bob

TipUnlockSnake active=false
  +TipUnlockSnake
  Pin : UI/Pieces/Icon at=0,60
    +Image sprite=Sprites/Map/RewardPin
    +Animator animations=Animations/Idle play=bob speed=0.7 phase=0.5
    ImgIcon : UI/Pieces/Icon at=0,9 size=84,84

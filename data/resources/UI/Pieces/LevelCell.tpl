// Add a kind of AbstractLevelItem.
LevelCell : UI/Pieces/Pressable size=136,136
  ObjOff anchor=stretch
    +Image sprite=Sprites/UI/LevelDone
  ObjOn anchor=stretch active=false
    +Image sprite=Sprites/UI/LevelCurrent
  TextNum : UI/Pieces/Text/Title anchor=stretch margin=12,12,12,24
    +Text size=52 wrap=false
  ObjCanAds anchor=stretch active=false
    +Image sprite=Sprites/UI/ButtonPurple
    Icon : UI/Pieces/Icon at=0,6 size=72,72
      +Image sprite=Sprites/Icons/Video
  ObjLock anchor=stretch active=false
    +Image sprite=Sprites/UI/LevelLocked
    Icon : UI/Pieces/Icon at=0,6 size=60,60
      +Image sprite=Sprites/Icons/Lock

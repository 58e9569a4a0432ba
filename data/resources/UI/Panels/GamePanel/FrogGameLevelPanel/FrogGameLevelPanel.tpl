// The controls over a frog level. The attack button stands above the arrows: with a mouse, hold it and step with the
// keys.
FrogGameLevelPanel : UI/Pieces/ControlPanel
  +FrogGameLevelPanel imgtop=BtnTop imgbottom=BtnBottom imgleft=BtnLeft imgright=BtnRight
  BtnTop : UI/Pieces/Pad/Up
  BtnBottom : UI/Pieces/Pad/Down
  BtnLeft : UI/Pieces/Pad/Left
  BtnRight : UI/Pieces/Pad/Right
  BtnAtk anchor=bottom-right at=-178,432 size=148,148
    +Image sprite=Sprites/UI/RoundYellow
    +Button
    Icon : UI/Pieces/Icon anchor=0.18,0.2,0.82,0.84
      +Image sprite=Sprites/Icons/Tongue
  Reach anchor=top-right at=-288,-68 size=132,72
    +Image sprite=Sprites/UI/Pill
    Icon : UI/Pieces/Icon anchor=left at=38,2 size=52,52
      +Image sprite=Sprites/Icons/Tongue
    TxtNum : UI/Pieces/Text/Title anchor=stretch margin=64,6,14,14
      +Text size=36 wrap=false
  BtnBack : UI/Pieces/IconButton anchor=top-left at=64,-64 size=80,80
    Icon
      +Image sprite=Sprites/Icons/Home
  BtnShop : UI/Pieces/SideButton at=64,-176 active=false
    Icon
      +Image sprite=Sprites/Icons/Shop

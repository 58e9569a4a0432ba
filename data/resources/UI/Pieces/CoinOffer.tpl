// For a kind of AbstractWinPanel.
CoinOffer : UI/Pieces/Frame size=628,560
  Ribbon : UI/Pieces/Ribbon size=520,96
    Title
      +AutoTranslation key=Win_title
  Coins : UI/Pieces/Icon at=-104,160
    +Image sprite=Sprites/UI/CoinsSmall
  GetCoin1 : UI/Pieces/Text/Title at=94,156 size=240,90
    +Text size=72 color=#ffdc5e outline=4.4 shadow=0,-4 align=Left wrap=false
  MultiplierBar at=0,54 size=540,72
    +Image sprite=Sprites/UI/MultiplierBar
    +MultiplierBar
    LeftTwo : UI/Pieces/Text/Label at=-208,2 size=80,52
      +Text text=×2
    LeftThree : UI/Pieces/Text/Label at=-108,2 size=80,52
      +Text text=×3
    Five : UI/Pieces/Text/Label at=0,2 size=80,52
      +Text text=×5
    RightThree : UI/Pieces/Text/Label at=108,2 size=80,52
      +Text text=×3
    RightTwo : UI/Pieces/Text/Label at=208,2 size=80,52
      +Text text=×2
    GlofCursor : UI/Pieces/Icon at=0,-44
      +Image sprite=Sprites/UI/MultiplierPointer
  BtnCoin : UI/Pieces/Pressable anchor=bottom at=0,192 size=380,104
    +Image sprite=Sprites/UI/ButtonGreen
    GetCoin : UI/Pieces/Text/Label anchor=stretch margin=28,8,28,20
      +Text size=40
    ad : UI/Pieces/VideoBadge scale=1.25
  BtnSkip : UI/Pieces/Pressable anchor=bottom at=0,84 size=380,80
    +Image sprite=Sprites/UI/ButtonCream
    GetCoinNormal : UI/Pieces/Text/Body anchor=stretch margin=20,8,20,20

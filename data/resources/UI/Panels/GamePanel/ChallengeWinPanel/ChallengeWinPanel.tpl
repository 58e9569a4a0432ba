ChallengeWinPanel : UI/Pieces/ResultPanel
  +ChallengeWinPanel
  Cheering : UI/Pieces/Cheering at=0,10
    Mascot
      +SkinPortrait
  Ribbon : UI/Pieces/Ribbon anchor=center at=0,284 size=520,96
    +Entrance offset=0,150
    Title
      +AutoTranslation key=Win_title
  BtnNext : UI/Pieces/Pressable at=60,-270 size=380,104
    +Image sprite=Sprites/UI/ButtonGreen
    +Entrance offset=0,-170 delay=0.1
    TextBtn : UI/Pieces/Text/Label anchor=stretch margin=28,8,28,20
      +Text size=40
  BtnShare : UI/Pieces/IconButton at=-198,-270 size=104,104
    +Entrance offset=0,-170 delay=0.15
    Icon margin=22,16,22,28
      +Image sprite=Sprites/Icons/Share

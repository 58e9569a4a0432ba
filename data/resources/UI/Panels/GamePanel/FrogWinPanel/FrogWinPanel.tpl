FrogWinPanel : UI/Pieces/ResultPanel
  +FrogWinPanel
  Bg
    +Image color=#bfe9e4
  Frog : UI/Pieces/Icon at=-360,-20 size=300,300
    +Image sprite=Sprites/Icons/Frog
    +Animator animations=Animations/Idle play=bob
    +Entrance scale=0 delay=0.1
  TurnObj : UI/Pieces/CoinOffer at=220,-40
  FromLeft : Effects/Confetti at=-520,-380
  FromRight : Effects/Confetti at=520,-380 scale=-100,100

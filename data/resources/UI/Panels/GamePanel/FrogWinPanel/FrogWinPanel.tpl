FrogWinPanel : UI/Pieces/ResultPanel
  +FrogWinPanel
  Bg
    +Image color=#bfe9e4
  FrogCheer : UI/Pieces/Cheering at=-340,-40
    Mascot
      +Image sprite=Sprites/Mascot/FrogCheer
  TurnObj : UI/Pieces/CoinOffer at=280,-60
  FromLeft : Effects/Confetti at=-520,-380
  FromRight : Effects/Confetti at=520,-380 scale=-100,100

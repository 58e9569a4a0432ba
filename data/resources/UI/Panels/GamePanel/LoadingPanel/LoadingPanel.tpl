LoadingPanel : UI/Pieces/Panel
  +LoadingPanel
  Bg : UI/Pieces/Backdrop
  Logo : UI/Pieces/Icon at=0,90
    +Image sprite=Sprites/UI/Logo
  TrsRootTexts : UI/Pieces/JumpingLetters at=0,-190
  TextProgressValue : UI/Pieces/Text/Label at=0,-260 size=200,48

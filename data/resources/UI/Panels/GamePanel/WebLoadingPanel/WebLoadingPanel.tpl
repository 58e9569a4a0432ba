// Covers the screen while the level service is asked.
WebLoadingPanel : UI/Pieces/Panel
  +WebLoadingPanel
  Dim : UI/Pieces/Dim
  Plate size=520,200
    +Image sprite=Sprites/UI/Plate
    Spinner : UI/Pieces/Spinner at=0,30 size=72,72
    TrsRootTexts : UI/Pieces/JumpingLetters at=0,-50 size=460,60

// Stands in for an ad, over every screen.
AdCard layer=5
  +Canvas order=30000
  +CanvasScaler
  +Raycaster
  +AdCard
  Backdrop anchor=stretch
    +Image color=#5b3a78 bottomColor=#2e1a28
  Frame size=900,470 at=0,-16
    +Image sprite=Sprites/UI/Dialog
    Ribbon : UI/Pieces/Ribbon
      Title
        +AutoTranslation key=AdCard_title
    Mascot : UI/Pieces/Icon at=-236,34 size=328,250
      +Image sprite=Sprites/Mascot/SnakeWait
    Rewarded : UI/Pieces/Text/Body at=170,56 size=420,170
      +Text size=34
      +AutoTranslation key=AdCard_rewarded
    Interstitial : UI/Pieces/Text/Body at=170,56 size=420,170
      +Text size=34
      +AutoTranslation key=AdCard_interstitial
    Note : UI/Pieces/Text/Note at=170,-58 size=420,44
      +Text size=24
      +AutoTranslation key=AdCard_note
    Track at=-52,-150 size=660,36
      +Image sprite=Sprites/UI/ProgressTrack
      Progress anchor=stretch margin=4
        +Image sprite=Sprites/UI/ProgressFill fillFrom=Left
    Clock at=342,-150 size=84,84
      +Image sprite=Sprites/UI/RoundPurple
      Countdown : UI/Pieces/Text/Title at=0,4 size=60,60

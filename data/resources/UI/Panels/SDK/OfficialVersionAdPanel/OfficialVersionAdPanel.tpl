// Points the player to the official build of the game: a badge of trust over the mascot, a line on why, the way to the
// store, and the corner cross.
OfficialVersionAdPanel : UI/Pieces/Panel
  +OfficialVersionAdPanel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=680,560
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon size=500,96
      Title
        +AutoTranslation key=OfficialAd_title
    CloseButton : UI/Pieces/CloseButton
    Mascot : UI/Pieces/Icon at=-70,60 size=300,260
      +Image sprite=Sprites/Mascot/SnakeCheer
      +Animator animations=Animations/Idle play=breathe
    Badge : UI/Pieces/Icon at=150,110 size=120,120
      +Image sprite=Sprites/Icons/Shield
    Message : UI/Pieces/Text/Body anchor=bottom at=0,170 size=580,100
      +AutoTranslation key=OfficialAd_text
    DownloadButton : UI/Pieces/Button anchor=bottom at=0,70 size=320,88
      Label
        +AutoTranslation key=OfficialAd_download

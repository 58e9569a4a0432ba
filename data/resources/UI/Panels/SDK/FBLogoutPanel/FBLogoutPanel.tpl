// Asks before it logs the player out of Facebook.
FBLogoutPanel : UI/Pieces/Panel
  +FBLogoutPanel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=640,440
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon size=460,96
      Title
        +AutoTranslation key=FB_logout_title
    CloseButton : UI/Pieces/CloseButton
    Mascot : UI/Pieces/Icon at=0,60 size=220,180
      +Image sprite=Sprites/Mascot/SnakeSulk
    Message : UI/Pieces/Text/Body anchor=bottom at=0,170 size=540,90
      +AutoTranslation key=FB_logout_text
    OKButton : UI/Pieces/Button anchor=bottom at=0,70 size=280,88
      +Image sprite=Sprites/UI/ButtonRed
      Label
        +AutoTranslation key=FB_logout_ok

// Logs the player in to Facebook: while the answer is on its way no button shows; then OK, or the way out and another
// try.
FBLoginPanel : UI/Pieces/Panel
  +FBLoginPanel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=640,480
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon size=460,96
      Title
        +AutoTranslation key=FB_login_title
    CloseButton : UI/Pieces/CloseButton
    Mascot : UI/Pieces/Icon at=0,70 size=240,200
      +Image sprite=Sprites/Mascot/SnakeWait
      +Animator animations=Animations/Idle play=breathe
    LoginState : UI/Pieces/Text/Body anchor=bottom at=0,170 size=540,90
      +AutoTranslation key=FB_login_text
    OKButton : UI/Pieces/Button anchor=bottom at=0,70 size=280,88
      Label
        +AutoTranslation key=FB_ok
    RetryButton : UI/Pieces/Button anchor=bottom at=0,70 size=280,88
      +Image sprite=Sprites/UI/ButtonBlue
      Label
        +AutoTranslation key=FB_retry

// Tween recipes: each button plays one on the thing above it.
Tweens : Pages/Page
  Title
    +Text text="Tweens"
  Note
    +Text text="Each button plays its recipe on the picture above it."
  Typed : UI/Pieces/Text/Body anchor=top at=-110,-140 size=760,48
    +Text text="Press Type for a line typed out." align=Left size=30
  TypeBtn : UI/Pieces/QuietButton anchor=top at=400,-140 size=190,64
    +ShowcaseAction action=DoText target=Typed
    Label
      +Text text="Type" size=24
  Grid anchor=top at=0,-240 size=1050,0
    DoScale : Pages/Try at=-420,-60
      Btn
        +ShowcaseAction action=DoScale target=Thing
        Label
          +Text text="Pulse"
    Pop : Pages/Try at=-210,-60
      Thing
        +Image sprite=Sprites/UI/RoundGreen
      Btn
        +ShowcaseAction action=Pop target=Thing
        Label
          +Text text="Pop"
    Bubble : Pages/Try at=0,-60
      Thing
        +Image sprite=Sprites/UI/RoundBlue
      Btn
        +ShowcaseAction action=Bubble target=Thing
        Label
          +Text text="Wobble"
    Bubble2 : Pages/Try at=210,-60
      Thing
        +Image sprite=Sprites/UI/RoundPurple
      Btn
        +ShowcaseAction action=Bubble2 target=Thing
        Label
          +Text text="Boing"
    Breathe : Pages/Try at=420,-60
      Thing
        +Image sprite=Sprites/UI/RoundRed
      Btn
        +ShowcaseAction action=Breathe target=Thing
        Label
          +Text text="Breathe"
    Jelly : Pages/Try at=-420,-270
      Thing
        +Image sprite=Sprites/UI/Gift
      Btn
        +ShowcaseAction action=Jelly target=Thing
        Label
          +Text text="Jelly"
    Shake : Pages/Try at=-210,-270
      Thing
        +Image sprite=Sprites/UI/CoinBox
      Btn
        +ShowcaseAction action=Shake target=Thing
        Label
          +Text text="Shake"
    Swing : Pages/Try at=0,-270
      Thing
        +Image sprite=Sprites/UI/Badge
      Btn
        +ShowcaseAction action=Swing target=Thing
        Label
          +Text text="Swing"
    Largen : Pages/Try at=210,-270
      Thing
        +Image sprite=Sprites/Icons/Heart
      Btn
        +ShowcaseAction action=Largen target=Thing
        Label
          +Text text="Grow and fade"
    Sequence : Pages/Try at=420,-270
      Thing
        +Image sprite=Sprites/UI/StarOn
      Btn
        +ShowcaseAction action=Sequence target=Thing
        Label
          +Text text="Scales"
  Counter : UI/Pieces/Text/Body anchor=bottom at=-110,60 size=760,56
    +Text text="0" size=40
    +NumberUpdateAnim
  CountBtn : UI/Pieces/QuietButton anchor=bottom at=400,60 size=190,64
    +ShowcaseAction action=Count target=Counter
    Label
      +Text text="Count up" size=24

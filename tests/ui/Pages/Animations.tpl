// Animation behaviours: most run by themselves; the bell swings when touched.
Animations : Pages/Page
  Title
    +Text text="Animations"
  Note
    +Text text="They run by themselves. Touch the bell; the buttons flip the card and light the stars."
  Gear size=120,120 anchor=top at=-420,-200
    +Image sprite=Sprites/UI/Spinner
    +RotateForever duration=4
  GearNote : UI/Pieces/Text/Note anchor=top at=-420,-290 size=200,30
    +Text text="Turns for ever"
  Slider size=200,60 anchor=top at=-200,-200
    Arrow size=60,60
      +Image sprite=Sprites/Icons/Right
      +MoveAnim duration=1 endDeltaValue=60
  SliderNote : UI/Pieces/Text/Note anchor=top at=-200,-290 size=200,30
    +Text text="Slides"
  Pulse size=90,90 anchor=top at=0,-200
    +Image sprite=Sprites/UI/Coin
    +SeqAnim type=Scale
  PulseNote : UI/Pieces/Text/Note anchor=top at=0,-290 size=200,30
    +Text text="Pulses"
  Punch size=90,90 anchor=top at=200,-200
    +Image sprite=Sprites/UI/Gift
    +SeqAnim type=Rotate
  PunchNote : UI/Pieces/Text/Note anchor=top at=200,-290 size=200,30
    +Text text="Punches"
  Bobber size=90,90 anchor=top at=420,-200
    +Image sprite=Sprites/Icons/Frog
    +SequenceAnim duration=0.4 angle=12
  BobberNote : UI/Pieces/Text/Note anchor=top at=420,-290 size=200,30
    +Text text="Bobs and rocks"
  Bell size=110,110 anchor=top at=-420,-400
    +Image sprite=Sprites/Icons/Music
    +CircleRotateAnim maxOffsetAngle=40 decalFactor=12 rotateSpeed=360
  BellNote : UI/Pieces/Text/Note anchor=top at=-420,-480 size=200,30
    +Text text="Touch to swing"
  Card size=140,180 anchor=top at=-180,-410
    +FlipAnim frontPage=Front backPage=Back
    Front anchor=stretch
      +Image sprite=Sprites/UI/Card
      Face size=80,80
        +Image sprite=Sprites/Icons/Snake
    Back anchor=stretch scale=0,1
      +Image sprite=Sprites/UI/CardOn
      Face size=80,80
        +Image sprite=Sprites/Icons/Frog
  FlipBtn : UI/Pieces/QuietButton anchor=top at=-180,-540 size=160,60
    +ShowcaseAction action=Flip target=Card
    Label
      +Text text="Flip" size=24
  Sky size=300,160 anchor=top at=140,-410
    +Image sprite=Sprites/UI/Well color=#2a3a6a
    Stars anchor=stretch
      +StarAnim
      A size=40,40 at=-100,30
        +Image sprite=Sprites/UI/StarOn
      B size=30,30 at=-20,-40
        +Image sprite=Sprites/UI/StarOn
      C size=44,44 at=60,20
        +Image sprite=Sprites/UI/StarOn
      D size=26,26 at=115,-45
        +Image sprite=Sprites/UI/StarOn
  StarsBtn : UI/Pieces/QuietButton anchor=top at=140,-540 size=160,60
    +ShowcaseAction action=Stars target=Sky/Stars
    Label
      +Text text="Twinkle" size=24
  Frames size=120,120 anchor=top at=420,-410
    +Image sprite=Sprites/UI/StarOff
    +UGUISpriteAnimation autoPlay=true loop=true fps=4 spriteFrames=[Sprites/UI/StarOff Sprites/UI/StarOn Sprites/UI/Sparkle]
  FramesNote : UI/Pieces/Text/Note anchor=top at=420,-500 size=200,30
    +Text text="Frame by frame"
  Clouds anchor=bottom size=1060,150 at=0,20
    Cloud size=120,60
      +Image sprite=Sprites/Fx/smoke
      +CloudAnim rect={x=-520 y=-60 width=1040 height=60} speedX=90 r=20
  Balloon size=50,50 anchor=bottom at=470,60
    +Image sprite=Sprites/UI/RoundRed
    +AnimMoveUp

// Shader effects, mesh effects, particles and small helpers. "Canvas" is the canvas that the spotlight lights.
Effects : Pages/Page
  Title
    +Text text="Effects"
  Note
    +Text text="Light a target, sweep a card, wipe the screen, throw sparks; the corners, gradient and digits are meshes."
  Canvas anchor=stretch
    +Canvas
    +Raycaster
    Target size=120,120 anchor=top at=-420,-220
      +Image sprite=Sprites/UI/Gift
    SpotBtn : UI/Pieces/QuietButton anchor=top at=-420,-340 size=190,64
      +ShowcaseAction action=Spot target=Target
      Label
        +Text text="Spotlight" size=24
    Shine size=200,130 anchor=top at=-160,-230
      +Image sprite=Sprites/UI/CardOn
      +UIBlinkImage blinkInterval=2
      Face size=80,80
        +Image sprite=Sprites/Icons/Crown
    SweepBtn : UI/Pieces/QuietButton anchor=top at=-160,-340 size=190,64
      +ShowcaseAction action=Sweep target=Shine
      Label
        +Text text="Sweep" size=24
    Corners size=160,110 anchor=top at=100,-230
      +Image sprite=Sprites/UI/ButtonBlue
      +UIMeshModify bindPos=[{x=-90 y=-55} {x=-60 y=60} {x=95 y=40} {x=70 y=-65}]
    CornersNote : UI/Pieces/Text/Note anchor=top at=100,-330 size=220,30
      +Text text="Free corners"
    Fade size=180,120 anchor=top at=340,-230
      +Image sprite=Sprites/UI/Solid
      +Gradient topColor=#ffd23f bottomColor=#ff5a5f
    FadeNote : UI/Pieces/Text/Note anchor=top at=340,-330 size=220,30
      +Text text="A gradient"
    Digits anchor=top at=-420,-470 size=220,70
      +Text text="12:45" font=Fonts/Digits size=60
      +BitmapFontScaling
    DigitsNote : UI/Pieces/Text/Note anchor=top at=-420,-540 size=220,30
      +Text text="A bitmap font at 60"
    Sparks anchor=top at=-130,-450 size=10,10
      Effect scale=100 active=false
        +ParticleCtrller
        +ParticleSystem sprite=Sprites/Fx/spark colors=[#ffd23f #ff8fa8 #6cc5f5] burst=30 rate=20 duration=0.6
          angle=0,360 speed=1,3 drag=1.5 size=0.4,0.8 lifetime=0.6,1.2 alphaOverLife=[1 1 0]
    SparksBtn : UI/Pieces/QuietButton anchor=top at=-130,-540 size=190,64
      +ShowcaseAction action=Sparks target=Sparks
      Label
        +Text text="Sparks" size=24
    Window size=260,120 anchor=top at=180,-470
      +Image sprite=Sprites/UI/Well color=#2a3a6a
      Clip anchor=stretch
        +EffectMask
        Rain at=0,80 scale=100
          +ParticleSystem loop=true rate=30 sprite=Sprites/Fx/drop speed=1.2,1.6 angle=265,275 lifetime=1.6 area=2.4,0 size=0.4
    WindowNote : UI/Pieces/Text/Note anchor=top at=180,-540 size=260,30
      +Text text="Rain clipped to its window"
    Tapper size=160,90 anchor=top at=430,-470
      +RaycastArea
      +Button
      +ShowcaseAction action=Count+ target=Taps
    Taps : UI/Pieces/Text/Body anchor=top at=430,-470 size=160,40
      +Text text="0"
      +TextCountChanger
    TapperNote : UI/Pieces/Text/Note anchor=top at=430,-540 size=220,30
      +Text text="Tap the unseen area"
    Dim anchor=stretch active=false
      +Image sprite=Sprites/UI/Solid color=#101020c8
      +UIClipImage
      +ShowcaseAction action="Spot off" target=.
      +Button
    Wipe anchor=stretch active=false
      +RawImage color=#20202a
      +SwitchAnimShaderEffect fadeInDuration=0.6 fadeOutDuration=0.6
  WipeBtn : UI/Pieces/QuietButton anchor=bottom at=0,50 size=190,64
    +ShowcaseAction action=Wipe target=Canvas/Wipe
    Label
      +Text text="Wipe" size=24

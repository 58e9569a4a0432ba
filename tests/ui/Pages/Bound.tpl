// Data-bound widgets: a picture from an address, a countdown, a count that pops, bars and a loaded picture.
Bound : Pages/Page
  Title
    +Text text="Bound"
  Note
    +Text text="Type an address and show its picture; a failed one keeps the last. Count, count down and fill the bars."
  Frame anchor=top at=-260,-270 size=340,260
    +Image sprite=Sprites/UI/Well
    Photo anchor=stretch margin=10
      +RawImage
      +NetImageView hideWhenLoading=false
  PictureAddress : UI/Pieces/Field anchor=top at=-260,-440 size=440,60
    Placeholder
      +Text text="http://…/picture.png" size=22
    Label
      +Text size=22
  ShowPicture : UI/Pieces/QuietButton anchor=top at=-260,-520 size=220,64
    Label
      +Text text="Show picture" size=24
  Address
    +ShowcaseAddress field=PictureAddress button=ShowPicture target=Frame/Photo
  Clock : UI/Pieces/Text/Body anchor=top at=130,-180 size=200,56
    +Text text="--:--" size=44
    +TimeLabel zeroPretect=true
  ClockBtn : UI/Pieces/QuietButton anchor=top at=360,-180 size=240,64
    +ShowcaseAction action=Countdown target=Clock
    Label
      +Text text="Count down 10 s" size=24
  Count : UI/Pieces/Text/Body anchor=top at=130,-280 size=120,56
    +Text text="0" size=44
    +TextCountChanger
  MinusBtn : UI/Pieces/QuietButton anchor=top at=300,-280 size=90,64
    +ShowcaseAction action=Count- target=Count
    Label
      +Text text="−" size=30
  PlusBtn : UI/Pieces/QuietButton anchor=top at=410,-280 size=90,64
    +ShowcaseAction action=Count+ target=Count
    Label
      +Text text="+" size=30
  Bars anchor=top at=240,-400 size=520,120
    Shares at=0,30 size=500,30
      +MultiStepProgressBar autoBiild=true
      +ProgressPositionSetter target=Marker startLocalPosition=-250,30 endLocalPosition=250,30
      +Image sprite=Sprites/UI/ProgressTrack
      TargetImages anchor=stretch
        A anchor=left pivot=left size=250,30
          +Image sprite=Sprites/UI/ProgressFill fillFrom=Left
        B anchor=left pivot=left at=250,0 size=150,30
          +Image sprite=Sprites/UI/ProgressFillGold fillFrom=Left
        C anchor=left pivot=left at=400,0 size=100,30
          +Image sprite=Sprites/UI/ProgressFill fillFrom=Left color=#ff8fa8
      Marker size=30,30
        +Image sprite=Sprites/UI/MultiplierPointer
    Steps at=0,-30 size=500,30
      +StepProgressBar
      +Image sprite=Sprites/UI/ProgressTrack
      TargetImages anchor=stretch
        A anchor=left pivot=left size=122,30
          +Image sprite=Sprites/UI/ProgressFill fillFrom=Left
        B anchor=left pivot=left at=126,0 size=122,30
          +Image sprite=Sprites/UI/ProgressFill fillFrom=Left
        C anchor=left pivot=left at=252,0 size=122,30
          +Image sprite=Sprites/UI/ProgressFill fillFrom=Left
        D anchor=left pivot=left at=378,0 size=122,30
          +Image sprite=Sprites/UI/ProgressFill fillFrom=Left
  FillBtn : UI/Pieces/QuietButton anchor=top at=240,-520 size=220,64
    +ShowcaseAction action=Progress+ target=Bars
    Label
      +Text text="Fill a tenth" size=24
  Loaded anchor=bottom at=-260,70 size=120,100
    +RawImage
    +AsyncTexture texturePath=Resources/Sprites/Mascot/SnakeBuild

// Layout and screen adaptation: a grid and a stack laid out by behaviours, a stack that fades towards its start, a
// coin centred with its count, a pop-up placed at the pointer, and what is known of the screen.
Layout : Pages/Page
  +ShowcaseLayout grid=GridDemo stack=Stack coin=Line/Coin count=Line/Count popUp=PopArea popArea=PopArea screen=Screen
  Title
    +Text text="Layout"
  Note
    +Text text="Tap inside the well on the right: the bubble opens from the pointer towards the middle."
  Screen : UI/Pieces/Text/Note anchor=top at=0,-110 size=1000,30
    +Text color=#d9541e
  GridCaption : UI/Pieces/Text/Note anchor=top-left at=250,-150 size=460,28
    +Text text="A grid of four columns; the hidden fifth cell takes no place."
  GridDemo anchor=top-left pivot=top at=250,-180 size=470,200
    +GrideLayout col=4 row=2 cellSize=110,56 spacing=8
    Cell1 size=110,56
      +Image sprite=Sprites/UI/Card
      Label : UI/Pieces/Text/Body anchor=stretch margin=8,4,8,10
        +Text text="1"
    Cell2 size=110,56
      +Image sprite=Sprites/UI/Card
      Label : UI/Pieces/Text/Body anchor=stretch margin=8,4,8,10
        +Text text="2"
    Cell3 size=110,56
      +Image sprite=Sprites/UI/Card
      Label : UI/Pieces/Text/Body anchor=stretch margin=8,4,8,10
        +Text text="3"
    Cell4 size=110,56
      +Image sprite=Sprites/UI/Card
      Label : UI/Pieces/Text/Body anchor=stretch margin=8,4,8,10
        +Text text="4"
    Cell5 size=110,56
      +Image sprite=Sprites/UI/Card
      Label : UI/Pieces/Text/Body anchor=stretch margin=8,4,8,10
        +Text text="5"
    Cell6 size=110,56
      +Image sprite=Sprites/UI/Card
      Label : UI/Pieces/Text/Body anchor=stretch margin=8,4,8,10
        +Text text="6"
    Cell7 size=110,56
      +Image sprite=Sprites/UI/Card
      Label : UI/Pieces/Text/Body anchor=stretch margin=8,4,8,10
        +Text text="7"
    Hidden size=110,56 active=false
      +Image sprite=Sprites/UI/CardLocked
  StackCaption : UI/Pieces/Text/Note anchor=top-left at=250,-340 size=460,28
    +Text text="A stack fitted to its rows; the empty one gets no gap."
  Stack anchor=top-left pivot=top at=250,-370 size=300,10
    +Image sprite=Sprites/UI/Well
    +VerticalLayout spacing=10
    +ContentSizeFitter offset=0
    Top size=260,40
      +Image sprite=Sprites/UI/ButtonBlue
    Empty size=260,0
    Middle size=260,60
      +Image sprite=Sprites/UI/ButtonGreen
    Bottom size=260,40
      +Image sprite=Sprites/UI/ButtonYellow
  Fades anchor=top-left at=250,-600 size=460,64
    +RowLayout spacing=12
    Fade*5 size=80,56
      +Image sprite=Sprites/UI/ButtonPurple
      +AlphaGradient
  FadeCaption : UI/Pieces/Text/Note anchor=top-left at=250,-650 size=460,28
    +Text text="Each item fades a step more than the one after it."
  Line anchor=top-left at=250,-700 size=460,64
    Coin size=64,64
      +Image sprite=Sprites/UI/Coin
    Count pivot=left size=300,48
      +Text text="12,345 coins" size=32 color=#d9541e align=Left
  PopArea anchor=top-left at=810,-420 size=520,500
    +Image sprite=Sprites/UI/Well
    +Button
    +PositionAdjuster root=Bubble offset=0,10
    Bubble size=240,96
      +Image sprite=Sprites/UI/Bubble raycastTarget=false
      Label : UI/Pieces/Text/Body anchor=stretch margin=16,8,16,16
        +Text text="Right here!"

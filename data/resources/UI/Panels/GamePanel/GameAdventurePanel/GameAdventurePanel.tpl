GameAdventurePanel : UI/Pieces/ControlPanel
  +GameAdventurePanel
  Imgtop : UI/Pieces/Pad/Up
  Imgbottom : UI/Pieces/Pad/Down
  Imgleft : UI/Pieces/Pad/Left
  Imgright : UI/Pieces/Pad/Right

  BtnStep : UI/Pieces/IconButton anchor=top-right at=-276,-68
    Icon
      +Image sprite=Sprites/Icons/Undo
    dot : UI/Pieces/CountBadge
    ad : UI/Pieces/VideoBadge

  BtnHome : UI/Pieces/IconButton anchor=top-left at=64,-64 size=80,80
    Icon
      +Image sprite=Sprites/Icons/Home
  BtnLevel : UI/Pieces/SideButton at=64,-176
    Icon
      +Image sprite=Sprites/Icons/Grid
  BtnShop : UI/Pieces/SideButton at=64,-272
    Icon
      +Image sprite=Sprites/Icons/Shop
    RedDot : UI/Pieces/Badge
  BtnEditor : UI/Pieces/SideButton at=64,-368
    Icon
      +Image sprite=Sprites/Icons/Pencil
  BtnShare : UI/Pieces/SideButton at=64,-464
    Icon
      +Image sprite=Sprites/Icons/Share
    ObjShareCoin : UI/Pieces/Icon anchor=top-right at=-8,-8 size=34,34
      +Image sprite=Sprites/UI/Coin
  GuideHandDiy : UI/Pieces/Icon anchor=top-left at=136,-376 size=88,88 rotation=45 active=false
    +Image sprite=Sprites/UI/Hand
    +Animator animations=Animations/Idle play=bob speed=1.5

  // The restart notice points up at the hint button.
  NoticeTip anchor=top-right at=-176,-192 size=304,112 active=false
    +Image sprite=Sprites/UI/Bubble
    +Animator animations=Animations/Idle play=pop loop=false
    Tail : UI/Pieces/Icon anchor=top-right at=-44,4 rotation=180
      +Image sprite=Sprites/UI/BubbleTail
    Message : UI/Pieces/Text/Body anchor=stretch margin=30,12,20,16
      +Text size=26
      +AutoTranslation key=Tips_restart
    BtnNoticeTipClose : UI/Pieces/CloseButton anchor=top-left at=18,-4 size=44,44

  // The speech bubble stands on the centre of the object that it is about.
  ObjNoticeTip active=false
    +NoticeTip
    Bubble at=-50,88 size=270,84
      +Image sprite=Sprites/UI/Bubble raycastTarget=false
      Tail : UI/Pieces/Icon anchor=bottom at=50,-4
        +Image sprite=Sprites/UI/BubbleTail
      TxtInfo : UI/Pieces/Text/Body anchor=stretch margin=18,8,22,12
        +Text size=24
      BtnClose : UI/Pieces/CloseButton at=-6,-6 size=40,40

  PlaySankeTipEff scale=100 active=false
    +SpriteRenderer sprite=Sprites/Fx/star color=#ffd23f order=1001
    +ParticleSystem sprite=[Sprites/Fx/spark Sprites/Fx/star] colors=[#ffd23f #fff09a #ffffff] order=1000 worldSpace=true
      loop=true rate=140 radius=0.12 speed=0.1,0.6 size=0.4,0.8 lifetime=0.2,0.35 sizeOverLife=[1 0]
    +Animator animations=Animations/Idle play=spin speed=8

  PlayWinEff : Effects/WinBurst at=-92,0 active=false

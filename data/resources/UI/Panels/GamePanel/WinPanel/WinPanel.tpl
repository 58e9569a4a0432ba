WinPanel : UI/Pieces/ResultPanel
  +WinPanel

  CoinPage
    TransSnake_Win : UI/Pieces/Cheering at=-340,-40
      Mascot
        +SkinPortrait
    // Over the mascot's sprout, with its tail towards the mascot's mouth.
    NextSkinPriceObj at=-340,252 size=480,96 scale=0
      +Image sprite=Sprites/UI/Bubble raycastTarget=false
      Tail : UI/Pieces/Icon anchor=bottom at=40,-4
        +Image sprite=Sprites/UI/BubbleTail
      NextSkinPriceText : UI/Pieces/Text/Body anchor=stretch margin=24,10,24,14
        +Text size=26
    BtnShare : UI/Pieces/Pressable at=-340,-296 size=400,88
      +Image sprite=Sprites/UI/ButtonBlue
      +Entrance offset=0,-170 delay=0.15
      Icon : UI/Pieces/Icon anchor=left at=52,6 size=52,52
        +Image sprite=Sprites/Icons/Share
      TextShareTip : UI/Pieces/Text/Label anchor=stretch margin=88,8,32,20
        +Text size=28
      Shaker anchor=top-right at=-12,-8
        ObjShareCoin : UI/Pieces/Icon size=48,48
          +Image sprite=Sprites/UI/Coin
    TurnObj : UI/Pieces/CoinOffer at=280,-60

  SkinTrans at=0,-12 size=600,540 active=false
    +Image sprite=Sprites/UI/Dialog
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon size=500,96
      +Image sprite=Sprites/UI/RibbonBlue
      Title
        +AutoTranslation key=Win_next_reward
    Well at=0,34 size=460,320
      +Image sprite=Sprites/UI/Well
      Picture scale=1.8
        SkinIcon : UI/Pieces/Icon
        SkinProgress : UI/Pieces/Icon
          +Image color=#4a2c3ad8 fillFrom=Top
    SkinPercent : UI/Pieces/Text/Title anchor=bottom at=0,86 size=300,84
      +Text size=64 color=#ffdc5e outline=4.2 shadow=0,-4

  SkinRewardPage active=false
    +Animator animations=Animations/Idle play=pop loop=false
    Rays : UI/Pieces/Rays at=0,56 size=520,520
    Ribbon : UI/Pieces/Ribbon at=0,290 size=520,96
      Title
        +AutoTranslation key=Win_reward
    Picture at=0,56
      +Animator animations=Animations/Idle play=bob
      SkinRewardIcon : UI/Pieces/Icon scale=2
    BtnTip : UI/Pieces/RoundButton at=204,-62 size=80,80 active=false
      Icon
        +Image sprite=Sprites/Icons/Eye
    BtnSkinRewardGet : UI/Pieces/Button at=0,-190 size=380,104
      Label
        +Text size=40
        +AutoTranslation key=Win_take
      ad : UI/Pieces/VideoBadge scale=1.25
    BtnSkinRewardSkip : UI/Pieces/QuietButton at=0,-298 size=380,80
      Label
        +AutoTranslation key=Win_give_up
    FromLeft : Effects/Confetti at=-520,-380
    FromRight : Effects/Confetti at=520,-380 scale=-100,100

  TipView anchor=stretch active=false
    BtnTipBg : UI/Pieces/Dim
      +Button feedback=false
    Frame size=928,546
      +Image sprite=Sprites/UI/Dialog raycastTarget=false
      TipIcon anchor=stretch margin=28,28,28,32
        +Image fit=Cover raycastTarget=false

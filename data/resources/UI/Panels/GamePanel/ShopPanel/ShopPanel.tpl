// The tabs stand on the top edge of the card that holds the pages; the two ways to draw a skin stand under it.
ShopPanel : UI/Pieces/Page
  +ShopPanel pagePrefab=UI/Panels/GamePanel/ShopPanel/ShopPage dotPrefab=UI/Pieces/PageDot
    shopSkinItemPrefab=UI/Panels/GamePanel/ShopPanel/ShopSkinItem
    shopBgItemPrefab=UI/Panels/GamePanel/ShopPanel/ShopBgItem
    shopSpecialItemPrefab=UI/Panels/GamePanel/ShopPanel/ShopSpecialItem
    txtCoinNeedNum=Draws/BtnUnlock/Label btntabskin=Tabs/TabSkin btntabbg=Tabs/TabBg btntabspecial=Tabs/TabSpecial
  Ribbon/Title
    +AutoTranslation key=Shop_title

  Shelf at=0,-22 size=860,420
    +Image sprite=Sprites/UI/Dialog
    +Entrance scale=0.8
    ScrollRectSkinView : UI/Pieces/Pager at=0,10 size=760,340
    ScrollRectBgView : UI/Pieces/Pager at=0,10 size=760,340 active=false
    ScrollRectSpecialView : UI/Pieces/Pager at=0,10 size=760,340 active=false
    TransDotGroupSkin : UI/Pieces/PageDots anchor=bottom at=0,36
    TransDotGroupBg : UI/Pieces/PageDots anchor=bottom at=0,36 active=false
    TransDotGroupSpecial : UI/Pieces/PageDots anchor=bottom at=0,36 active=false

  Tabs at=0,196 size=740,72
    +Entrance offset=0,120 delay=0.05
    TabSkin : UI/Pieces/Tab at=-244,0
      Off/Label
        +AutoTranslation key=Shop_tab_skin
      On/Label
        +AutoTranslation key=Shop_tab_skin
    TabBg : UI/Pieces/Tab at=0,0
      Off/Label
        +AutoTranslation key=Shop_tab_bg
      On/Label
        +AutoTranslation key=Shop_tab_bg
    TabSpecial : UI/Pieces/Tab at=244,0
      Off/Label
        +AutoTranslation key=Shop_tab_special
      On/Label
        +AutoTranslation key=Shop_tab_special

  Draws anchor=bottom at=0,76 size=620,88
    +Entrance offset=0,-160 delay=0.1
    BtnUnlock : UI/Pieces/CoinButton at=-160,0
      Label
        +Text size=36 wrap=false
      Dice : UI/Pieces/Icon anchor=top-left at=-6,6 size=44,44 rotation=12
        +Image sprite=Sprites/Icons/Dice
    BtnAddMoney : UI/Pieces/VideoButton at=160,0
      Label
        +AutoTranslation key=Shop_free
      Dice : UI/Pieces/Icon anchor=top-left at=-6,6 size=44,44 rotation=12
        +Image sprite=Sprites/Icons/Dice
    HandAt at=-150,-10
      GuideHand : UI/Pieces/Icon at=0,-20 size=112,112 active=false
        +Image sprite=Sprites/UI/Hand

  // The draw: a gift shakes and bursts over the equipped background, then the skin is shown.
  SkinRewardAnim anchor=stretch active=false
    Bg2 : UI/Pieces/Backdrop
    Dim : UI/Pieces/Dim
    SkinRewardSkeleton
      +Animator animations=Animations/Shop
      Glow : UI/Pieces/Icon size=400,400
        +Image sprite=Sprites/UI/Glow
      Gift : UI/Pieces/Icon size=220,220
        +Image sprite=Sprites/UI/Gift
  SkinRewardPage anchor=stretch active=false
    Bg3 : UI/Pieces/Backdrop
    Dim : UI/Pieces/Dim
    Ribbon : UI/Pieces/Ribbon anchor=center at=0,270 size=520,96
      Title
        +AutoTranslation key=Shop_reward_title
    SkinFxTrans at=0,30
      Rays : UI/Pieces/Rays size=440,440
    Picture at=0,30
      +Animator animations=Animations/Idle play=pop loop=false
      SkinRewardIcon : UI/Pieces/Icon scale=1.6
    BtnSkinRewardGet : UI/Pieces/Button anchor=bottom at=0,110 size=340,96
      Label
        +Text size=38
        +AutoTranslation key=Shop_reward_ok
    FromLeft : Effects/Confetti at=-520,-380
    FromRight : Effects/Confetti at=520,-380 scale=-100,100

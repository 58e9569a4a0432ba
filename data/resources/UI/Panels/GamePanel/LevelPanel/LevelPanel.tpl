// The landscape and the grid take turns in the middle. The controls keep to the top 124 and the bottom 112, which the
// road leaves free.
LevelPanel : UI/Pieces/Panel
  +LevelPanel pagePrefab=UI/Pieces/LevelPage levelItemPrefab=UI/Panels/GamePanel/LevelPanel/LevelItem
  +MapView txtChapter=Heading/Title btnMapSelect=[BtnMapSelect0 BtnMapSelect1 BtnMapSelect2]
    objLock=[BtnMapSelect0/Lock BtnMapSelect1/Lock BtnMapSelect2/Lock]

  Landscape anchor=stretch
    SrView anchor=stretch
      +ScrollView horizontal=true vertical=false elastic=false
      Content anchor=bottom-left pivot=bottom-left size=7400,750
    Heading : UI/Pieces/Ribbon at=0,-68 size=500,96
      +Image sprite=Sprites/UI/RibbonBlue
      +Entrance offset=0,150
      Title
        +AutoTranslation key=Map_chapter0
      Track anchor=bottom at=0,2 size=300,32
        +Image sprite=Sprites/UI/ProgressTrack
        ImgProgress anchor=stretch margin=4
          +Image sprite=Sprites/UI/ProgressFillGold
        Gift : UI/Pieces/Icon anchor=right at=4,2 size=52,52
          +Image sprite=Sprites/UI/Gift
    BtnGrid : UI/Pieces/IconButton anchor=bottom-left at=68,68
      Icon
        +Image sprite=Sprites/Icons/Grid
    BtnMap : UI/Pieces/IconButton anchor=bottom-left at=172,68
      Icon
        +Image sprite=Sprites/Icons/Landscape

  Grid anchor=stretch active=false
    Bg : UI/Pieces/Backdrop
    Pages : UI/Pieces/LevelGrid at=0,10
    BtnLandscape : UI/Pieces/IconButton anchor=bottom-left at=68,68
      Icon
        +Image sprite=Sprites/Icons/Map

  BtnClose : UI/Pieces/BackButton
  CoinBar : UI/Pieces/CoinBar
  BtnAddCoin : UI/Pieces/IconButton anchor=top-right at=-292,-62 size=64,64
    +Image sprite=Sprites/UI/ButtonYellow
    Icon margin=12,8,12,18
      +Image sprite=Sprites/Icons/Plus
  BtnSetting : UI/Pieces/IconButton anchor=bottom-right at=-68,68
  BtnHome : UI/Pieces/IconButton anchor=bottom-right at=-172,68
    +Image sprite=Sprites/UI/ButtonYellow
    Icon
      +Image sprite=Sprites/Icons/Shop
  Play anchor=bottom at=0,68
    +Entrance offset=0,-130 delay=0.1
    +Animator animations=Animations/Idle play=pulse speed=0.7
    BtnLevel : UI/Pieces/IconLabelButton size=320,88
      Icon at=68,6
      Label margin=100,8,44,20
        +Text size=42
        +AutoTranslation key=Level_play

  MapMini anchor=stretch active=false
    Sky anchor=stretch
      +Image color=#7fcdf6
    // A quiet orchard round the cards, so that the overview is a place rather than an empty sky.
    Ground anchor=bottom-left pivot=bottom-left size=4000,300
      +Image color=#9bdb68
    Hills anchor=stretch pivot=0,0
      +Scenery ground=[
        {sprite=Sprites/Map/Orchard/Horizon at=[352,250] every=704}
        {sprite=Sprites/Map/Orchard/Foreground at=[352,36] every=704}
        ]
    LeftSide anchor=bottom-left pivot=0,0 size=360,300
      +Scenery props=[
        {sprite=Sprites/Map/Orchard/AppleTree at=[95,215]}
        {sprite=Sprites/Map/Orchard/Poplar at=[225,205]}
        {sprite=Sprites/Map/Orchard/BlossomTree at=[160,120]}
        {sprite=Sprites/Map/Orchard/Sheep at=[290,80]}
        {sprite=Sprites/Map/Orchard/Flowers at=[60,60]}
        ]
    RightSide anchor=bottom-right pivot=1,0 size=360,300
      +Scenery props=[
        {sprite=Sprites/Map/Orchard/BlossomTree at=[-100,215]}
        {sprite=Sprites/Map/Orchard/AppleTree at=[-200,130]}
        {sprite=Sprites/Map/Orchard/Bush at=[-70,90]}
        {sprite=Sprites/Map/Orchard/Fence at=[-300,70]}
        {sprite=Sprites/Map/Orchard/Flowers at=[-150,50]}
        ]
    Ribbon : UI/Pieces/Ribbon at=0,-68 size=500,96
      +Image sprite=Sprites/UI/RibbonBlue
      Title
        +AutoTranslation key=Map_chapters
    // One chapter at a time: its neighbours wait outside the mask.
    SrViewMini at=0,-20 size=580,400
      +ScrollView horizontal=false vertical=false
      +Mask
      Content anchor=left pivot=left size=1740,400
        BtnMapSelect0 : UI/Panels/GamePanel/LevelPanel/ChapterCard at=-580,0
          Picture
            +Image sprite=Sprites/Map/Orchard/Card
          Name
            +AutoTranslation key=Map_chapter0
        BtnMapSelect1 : UI/Panels/GamePanel/LevelPanel/ChapterCard at=0,0
          Picture
            +Image sprite=Sprites/Map/Shore/Card
          Name
            +AutoTranslation key=Map_chapter1
        BtnMapSelect2 : UI/Panels/GamePanel/LevelPanel/ChapterCard at=580,0
          Picture
            +Image sprite=Sprites/Map/Peaks/Card
          Name
            +AutoTranslation key=Map_chapter2
    BtnMapLeft : UI/Pieces/RoundButton at=-290,-20
      Icon
        +Image sprite=Sprites/Icons/Left
    BtnMapRight : UI/Pieces/RoundButton at=290,-20
    BtnCloseMini : UI/Pieces/BackButton

  Shield anchor=stretch active=false
    +Graphic
  MapRewardView anchor=stretch active=false
    Dim : UI/Pieces/Dim
    Frame at=0,-12 size=720,500
      +Image sprite=Sprites/UI/Dialog
      +Animator animations=Animations/Idle play=pop loop=false
      Ribbon : UI/Pieces/Ribbon size=600,96
        Title
          +AutoTranslation key=Map_reward
      Skin at=-162,42 size=300,264
        +Image sprite=Sprites/UI/Well
        Rays : UI/Pieces/Rays size=256,256
        ImgMapIcon : UI/Pieces/Icon size=240,210
      Coins at=162,42 size=300,264
        +Image sprite=Sprites/UI/Well
        Heap : UI/Pieces/Icon at=0,36
          +Image sprite=Sprites/UI/CoinsLarge
        TxtRewardCoin : UI/Pieces/Text/Title at=0,-80 size=260,70
          +Text size=52 color=#ffdc5e outline=3.8
      BtnGetMapReward : UI/Pieces/Button anchor=bottom at=0,90 size=340,96
        Label
          +Text size=38
          +AutoTranslation key=Map_claim
    FromLeft : Effects/Confetti at=-520,-380
    FromRight : Effects/Confetti at=520,-380 scale=-100,100

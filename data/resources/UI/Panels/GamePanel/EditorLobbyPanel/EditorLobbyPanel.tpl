// The workshop: four tabs and a search on the left, the shared levels on the right, and the way to design one.
EditorLobbyPanel : UI/Pieces/Panel
  +EditorLobbyPanel infiniteScrollView=Levels m_ObjCoinIn=BtnMake/CoinIn
    m_ObjFreeIn=BtnMake/FreeIn m_TxtDiyCoin=BtnMake/CoinIn/TxtDiyCoin
  Bg : UI/Pieces/Backdrop
  Shade anchor=stretch
    +Image color=#2e1a2840 raycastTarget=false
  Ribbon : UI/Pieces/Ribbon anchor=top at=0,-68 size=440,96
    +Image sprite=Sprites/UI/RibbonBlue
    +Entrance offset=0,130
    Title
      +AutoTranslation key=CreativeHall_title
  BtnBack : UI/Pieces/BackButton
  CoinBar : UI/Pieces/CoinBar
  Side anchor=left at=176,-72 size=280,560
    +Entrance offset=-200,0
    Btntabhot : UI/Pieces/Tab anchor=top at=0,-36 size=260,72
      Off/Label
        +AutoTranslation key=Editor_tab_hot
      On/Label
        +AutoTranslation key=Editor_tab_hot
    Btntabnew : UI/Pieces/Tab anchor=top at=0,-116 size=260,72
      Off/Label
        +AutoTranslation key=Editor_tab_new
      On/Label
        +AutoTranslation key=Editor_tab_new
    BtntabDif : UI/Pieces/Tab anchor=top at=0,-196 size=260,72
      Off/Label
        +AutoTranslation key=Editor_tab_hard
      On/Label
        +AutoTranslation key=Editor_tab_hard
    Btntabown : UI/Pieces/Tab anchor=top at=0,-276 size=260,72
      Off/Label
        +AutoTranslation key=Editor_tab_own
      On/Label
        +AutoTranslation key=Editor_tab_own
    InputSearch : UI/Pieces/Field anchor=top at=-40,-362 size=180,64
      +InputField maxLength=9 digitsOnly=true
      Placeholder
        +AutoTranslation key=Editor_search_hint
    BtnSearch : UI/Pieces/IconButton anchor=top at=96,-362 size=72,72
      Icon
        +Image sprite=Sprites/Icons/Search
  BtnMake : UI/Pieces/IconLabelButton anchor=bottom-left at=176,68 size=280,96
    +Entrance offset=0,-130 delay=0.1
    +Animator animations=Animations/Idle play=pulse speed=0.7
    Icon
      +Image sprite=Sprites/Icons/Pencil
    Label
      +Text size=34
      +AutoTranslation key=Editor_make
    CoinIn anchor=top-right at=-8,30 size=96,40
      +Image sprite=Sprites/UI/Plate
      Coin : UI/Pieces/Icon anchor=left at=4,0 size=40,40
        +Image sprite=Sprites/UI/Coin
      TxtDiyCoin : UI/Pieces/Text/Light anchor=stretch margin=36,2,8,2
        +Text size=24 color=#ffdc5e
    FreeIn anchor=top-right at=-8,30 size=96,40
      +Image sprite=Sprites/UI/Plate
      Label : UI/Pieces/Text/Light anchor=stretch margin=8,2,8,2
        +Text size=22
        +AutoTranslation key=Editor_free
  ObjEmpty anchor=right at=-484,-72 size=600,120 active=false
    Icon : UI/Pieces/Icon at=0,70 size=96,96
      +Image sprite=Sprites/Icons/Search
    Text : UI/Pieces/Text/Label anchor=stretch margin=0,40,0,0
      +AutoTranslation key=Editor_empty
  Levels anchor=right at=-484,-72 size=920,600
    +RecyclingScrollView spacing=0,12 padding=8
    +Mask
    Content
    Row : UI/Panels/GamePanel/EditorLobbyPanel/LevelRow
    BtnToTop anchor=bottom-right at=-56,56 size=80,80
      +Image sprite=Sprites/UI/RoundBlue
      +Button
      Icon : UI/Pieces/Icon anchor=stretch margin=16,12,16,20 rotation=90
        +Image sprite=Sprites/Icons/Back
  PreviewTemplates : UI/Pieces/Editor/Items    // A preview's cells are 34 wide.
    Apple size=34,34
    Stone size=34,34
    Trap size=34,34
    Gear size=34,34
    Exit size=34,34
    SnakeHead size=34,34
    SnakeBody size=34,34
    BaseWall size=34,34
    Frag size=34,34
    Pepper size=34,34
    Bomb size=34,34
    Trigger size=34,34

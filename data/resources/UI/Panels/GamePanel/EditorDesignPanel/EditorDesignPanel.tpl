// The palette on the left, the board of 35 by 19 cells to the right of it, and the tools across the top. Cell (0, 0)
// is the middle of the board.
EditorDesignPanel : UI/Pieces/Panel
  +EditorDesignPanel _btnCleanSingle=BtnCleanSingle _cleanSingleMask=BtnCleanSingle/On imgRect=Board
    m_GridRoot=Board/GridRoot m_CoinRewardPageBtn=BtnCoinBox
    m_CoinBoxAnim=BtnCoinBox/Box
  Bg : UI/Pieces/Backdrop
  Shade anchor=stretch
    +Image color=#2e1a2840 raycastTarget=false
  BtnBack : UI/Pieces/BackButton
  BtnGuide : UI/Pieces/IconButton anchor=top-left at=172,-68
    Icon
      +Image sprite=Sprites/Icons/Help
  BtnCleanSingle : UI/Pieces/IconButton anchor=top-right at=-694,-68
    +Image sprite=Sprites/UI/ButtonCream
    Icon
      +Image sprite=Sprites/Icons/Eraser
    On : UI/Pieces/Icon anchor=stretch margin=-8 active=false
      +Image sprite=Sprites/UI/Selection
  BtnClean : UI/Pieces/IconButton anchor=top-right at=-590,-68
    +Image sprite=Sprites/UI/ButtonRed
    Icon
      +Image sprite=Sprites/Icons/Trash
  BtnTest : UI/Pieces/IconLabelButton anchor=top-right at=-380,-68 size=260,88
    Icon
      +Image sprite=Sprites/Icons/Play
    Label
      +AutoTranslation key=Editor_test
  BtnCoinBox : UI/Pieces/Pressable anchor=top-left at=404,-64 size=112,112 active=false
    Rays : UI/Pieces/Rays size=220,220
    Box : UI/Pieces/Icon anchor=stretch
      +Image sprite=Sprites/UI/CoinBox
      +Animator animations=Animations/CoinBox
  Palette anchor=left at=124,-85 size=192,560
    +Image sprite=Sprites/UI/Well
    +GridLayout cellSize=84,84 spacing=8,8 columns=2
    PaletteSnakeHead : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=SnakeHead
      Icon
        +Image sprite=Sprites/Editor/head
    PaletteSnakeBody : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=SnakeBody
      Icon
        +Image sprite=Sprites/Editor/body
    PaletteBaseWall : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=BaseWall
      Icon
        +Image sprite=Sprites/Editor/wall
    PaletteExit : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Exit
      Icon
        +Image sprite=Sprites/Board/exit
    PaletteApple : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Apple
      Icon
        +Image sprite=Sprites/Board/apple
    PaletteStone : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Stone
      Icon
        +Image sprite=Sprites/Board/stone
    PalettePepper : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Pepper
      Icon
        +Image sprite=Sprites/Board/pepper
    PaletteBomb : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Bomb
      Icon
        +Image sprite=Sprites/Board/bomb
    PaletteTrap : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Trap
      Icon
        +Image sprite=Sprites/Board/trap
    PaletteGear : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Gear
      Icon
        +Image sprite=Sprites/Board/gear
    PaletteFrag : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Frag
      Icon
        +Image sprite=Sprites/Board/frag
    PaletteTrigger : UI/Pieces/Editor/PaletteEntry
      +EditorPropMenuItem objType=Trigger
      Icon
        +Image sprite=Sprites/Board/trigger_on
  Board anchor=left at=730,-85 size=992,544
    +Image sprite=Sprites/UI/Well
    Cells size=980,532
      +Image sprite=Sprites/Editor/cell fit=Tiled raycastTarget=false
    GridRoot size=0,0
      +CellGrid cellSize=28
  ItemTemplates : UI/Pieces/Editor/Items

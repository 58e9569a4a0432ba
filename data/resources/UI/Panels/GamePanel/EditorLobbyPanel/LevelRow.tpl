// One shared level: its preview, id, author and counters. Tapping it selects it; the overlay then offers to play.
Row size=880,156
  +EditorLevelItem m_BtnIn=. m_GridRoot=Preview/Fit/GridRoot m_EnterTrans=EnterTrans m_BtnCoinIn=EnterTrans/BtnCoinIn
    m_ObjCoinIn=EnterTrans/BtnCoinIn/CoinIn m_ObjFreeIn=EnterTrans/BtnCoinIn/FreeIn
    m_TextCoin=EnterTrans/BtnCoinIn/CoinIn/TextCoin
  +Image sprite=Sprites/UI/Card
  +SoundButton clickSound=btn_sound_normal
  Preview anchor=left at=156,6 size=280,132
    +Image sprite=Sprites/UI/Well
    +Mask
    Fit size=0,0
      GridRoot size=0,0
        +CellGrid cellSize=34
  TextLevelID : UI/Pieces/Text/Body anchor=left at=400,36 size=180,44
    +Text size=34 color=#d9541e bold=true align=Left
  TextAuth : UI/Pieces/Text/Body anchor=left at=460,-20 size=300,40
    +Text size=26 align=Left
  Played anchor=left at=640,36 size=150,44
    Icon : UI/Pieces/Icon anchor=left at=20,0 size=36,36
      +Image sprite=Sprites/Icons/Play
    TextChallange : UI/Pieces/Text/Body anchor=stretch margin=46,0,0,0
      +Text size=28 align=Left
  Won anchor=left at=780,36 size=150,44
    Icon : UI/Pieces/Icon anchor=left at=20,0 size=36,36
      +Image sprite=Sprites/Icons/Trophy
    TextSuccess : UI/Pieces/Text/Body anchor=stretch margin=46,0,0,0
      +Text size=28 align=Left
  BtnDel : UI/Pieces/IconButton anchor=right at=-56,-30 size=64,64
    +Image sprite=Sprites/UI/ButtonRed
    Icon margin=12,8,12,18
      +Image sprite=Sprites/Icons/Trash
  EnterTrans anchor=stretch active=false
    Ring anchor=stretch margin=-6
      +Image sprite=Sprites/UI/Selection raycastTarget=false
    BtnCoinIn : UI/Pieces/IconLabelButton anchor=bottom-right at=-160,46 size=280,72
      Icon
        +Image sprite=Sprites/Icons/Play
      Label margin=84,8,104,20
        +AutoTranslation key=Editor_play
      CoinIn anchor=right at=-56,6 size=96,44
        +Image sprite=Sprites/UI/Plate
        Coin : UI/Pieces/Icon anchor=left at=4,0 size=40,40
          +Image sprite=Sprites/UI/Coin
        TextCoin : UI/Pieces/Text/Light anchor=stretch margin=36,2,8,2
          +Text size=24 color=#ffdc5e
      FreeIn anchor=right at=-56,6 size=96,44
        +Image sprite=Sprites/UI/Plate
        Label : UI/Pieces/Text/Light anchor=stretch margin=8,2,8,2
          +Text size=22
          +AutoTranslation key=Editor_free

// The three ways of playing in the middle, the snake's first; the rest of the way round the edge.
LobbyPanel : UI/Pieces/Panel
  +LobbyPanel
  Bg : UI/Pieces/Backdrop

  CheatBtn : UI/Pieces/Pressable anchor=top at=0,-112 size=460,160
    +Entrance offset=0,240
    Logo : UI/Pieces/Icon anchor=stretch
      +Image sprite=Sprites/UI/Logo
  InputField : UI/Pieces/Field anchor=top at=0,-230 size=300,64 active=false
    Placeholder
      +AutoTranslation key=Lobby_level_input

  Modes at=0,-70 size=1100,330
    BtnForg : UI/Panels/GamePanel/LobbyPanel/ModeCard at=-372,0
      +Entrance offset=-700,0 delay=0.1
      Picture
        +Image sprite=Sprites/Mascot/CardFrog
      Label
        +AutoTranslation key=Lobby_frog
    BtnStart : UI/Panels/GamePanel/LobbyPanel/ModeCard at=0,0
      +Image sprite=Sprites/UI/ButtonGreen
      +Entrance scale=0.6
      Picture
        +Image sprite=Sprites/Mascot/CardSnake
      Label
        +AutoTranslation key=Lobby_start
    BtnEditor : UI/Panels/GamePanel/LobbyPanel/ModeCard at=372,0
      +Entrance offset=700,0 delay=0.1
      Picture
        +Image sprite=Sprites/Mascot/CardEditor
      Label
        +AutoTranslation key=Lobby_editor
    HandAt at=460,-90
      GuideHandDiy : UI/Pieces/Icon size=112,112 active=false
        +Image sprite=Sprites/UI/Hand
        +Animator animations=Animations/Idle play=bob speed=2

  Corner anchor=bottom-left pivot=bottom-left size=300,136
    +Entrance offset=-300,0 delay=0.15
    BtnSet : UI/Pieces/IconButton anchor=bottom-left at=68,68
    BtnShare : UI/Pieces/IconButton anchor=bottom-left at=172,68
      Icon
        +Image sprite=Sprites/Icons/Share
      ObjShareCoin : UI/Pieces/Icon anchor=top-right at=-8,-8 size=34,34
        +Image sprite=Sprites/UI/Coin
  OtherCorner anchor=bottom-right pivot=bottom-right size=300,136
    +Entrance offset=300,0 delay=0.15
    BtnLevel : UI/Pieces/IconButton anchor=bottom-right at=-172,68
      Icon
        +Image sprite=Sprites/Icons/Grid
    BtnShop : UI/Pieces/IconButton anchor=bottom-right at=-68,68
      +Image sprite=Sprites/UI/ButtonYellow
      Icon
        +Image sprite=Sprites/Icons/Shop
      RedDot : UI/Pieces/Badge

// One item of each kind that a level may hold, to be copied onto a grid. It stays hidden.
Items active=false
  Apple : UI/Pieces/Editor/Apple
  Stone : UI/Pieces/Editor/Stone
  Trap : UI/Pieces/Editor/Trap
  Gear : UI/Pieces/Editor/Gear
  Exit : UI/Pieces/Editor/Exit
  SnakeHead : UI/Pieces/Editor/SnakeHead
  SnakeBody : UI/Pieces/Editor/SnakeBody
  BaseWall : UI/Pieces/Editor/BaseWall
  Frag : UI/Pieces/Editor/Frag
  Pepper : UI/Pieces/Editor/Pepper
  Bomb : UI/Pieces/Editor/Bomb
  Trigger : UI/Pieces/Editor/Trigger

SnakeHead : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Editor/head
  +EditorPropUseItem objType=SnakeHead

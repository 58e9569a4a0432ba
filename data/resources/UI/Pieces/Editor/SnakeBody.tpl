SnakeBody : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Editor/body
  +EditorPropUseItem objType=SnakeBody

Pepper : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/pepper
  +EditorPropUseItem objType=Pepper

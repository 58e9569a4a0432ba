Apple : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/apple
  +EditorPropUseItem objType=Apple

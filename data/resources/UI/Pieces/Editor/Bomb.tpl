Bomb : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/bomb
  +EditorPropUseItem objType=Bomb

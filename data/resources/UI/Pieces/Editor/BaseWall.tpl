BaseWall : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Editor/wall
  +EditorPropUseItem objType=BaseWall

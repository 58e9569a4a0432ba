Trap : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/trap
  +EditorPropUseItem objType=Trap

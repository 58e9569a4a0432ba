Gear : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/gear
  +EditorPropUseItem objType=Gear

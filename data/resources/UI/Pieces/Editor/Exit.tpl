Exit : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/exit
  +EditorPropUseItem objType=Exit

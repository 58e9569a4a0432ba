Frag : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/frag
  +EditorPropUseItem objType=Frag

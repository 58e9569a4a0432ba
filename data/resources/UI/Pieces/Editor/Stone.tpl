Stone : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/stone
  +EditorPropUseItem objType=Stone

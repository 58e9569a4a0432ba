Trigger : UI/Pieces/Icon size=28,28
  +Image sprite=Sprites/Board/trigger_on
  +EditorPropUseItem objType=Trigger

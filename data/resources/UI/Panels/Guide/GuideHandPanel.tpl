// A hand that points at a node and bobs. It takes no tap but its button's, which shows only when it points at itself.
GuideHandPanel : UI/Pieces/Panel
  +GuideHandPanel offsetPos=34,-52,0
  Button : UI/Pieces/Pressable at=0,-150 size=120,120 active=false
    +Image sprite=Sprites/UI/RoundGreen
  HandImage size=112,112 pivot=0.3,0.9
    +Image sprite=Sprites/UI/Hand raycastTarget=false

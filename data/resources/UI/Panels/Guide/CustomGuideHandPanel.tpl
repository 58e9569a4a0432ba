// The game's hand over a scene object. It takes no tap.
CustomGuideHandPanel : UI/Pieces/Panel
  +CustomGuideHandPanel offsetPos=34,-52,0
  -Raycaster
  HandImage size=112,112 pivot=0.3,0.9
    +Image sprite=Sprites/UI/Hand raycastTarget=false

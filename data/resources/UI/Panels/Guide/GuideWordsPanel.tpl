// A line of guide text in a ribbon, at the height that the step gives it. It takes no tap.
GuideWordsPanel : UI/Pieces/Panel
  +GuideWordsPanel
  -Raycaster
  Root
    Ribbon size=900,120
      +Image sprite=Sprites/UI/Toast raycastTarget=false
      TxtTips : UI/Pieces/Text/Label anchor=stretch margin=40,14,40,24
        +Text size=32 raycastTarget=false

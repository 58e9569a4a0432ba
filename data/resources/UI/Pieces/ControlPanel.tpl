// What lies over every level; add the four arrows of UI/Pieces/Pad. The controls keep to the top 120, the left 120 and
// the right 332 of the screen, so that the safe area stays clear in a window of any shape.
ControlPanel : UI/Pieces/Panel
  SafeAreaRectTrans at=-92,-46 size=828,552
  ImgTip : UI/Pieces/Icon at=-92,222 active=false
  TxtLevel : UI/Pieces/Text/Title anchor=top at=-92,-54 size=340,64
    +Text size=44 wrap=false
  BtnSet : UI/Pieces/IconButton anchor=top-left at=160,-64 size=80,80
  BtnReplay : UI/Pieces/IconButton anchor=top-right at=-172,-68
    Icon
      +Image sprite=Sprites/Icons/Restart
  BtnTip : UI/Pieces/IconButton anchor=top-right at=-68,-68
    +Image sprite=Sprites/UI/ButtonYellow
    Icon
      +Image sprite=Sprites/Icons/Hint
    ad : UI/Pieces/VideoBadge

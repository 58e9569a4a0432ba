// The guide character tells a few things, one text after another; a tap anywhere goes on once a text stands.
MyGuideTipsPanel : UI/Pieces/Panel
  +MyGuideTipsPanel
  ContinueBtn anchor=stretch
    +Image color=#1a0f1866
    +Button
  Root
    GuideManImg at=-370,-150 size=300,300
      +Image sprite=Sprites/Mascot/SnakeCheer raycastTarget=false
    GuideTextBgImg at=130,-110 size=760,230
      +Image sprite=Sprites/UI/Bubble raycastTarget=false
      Tail : UI/Pieces/Icon anchor=left at=-6,-30 size=56,56 rotation=-90
        +Image sprite=Sprites/UI/BubbleTail
      GuideTips : UI/Pieces/Text/Body anchor=stretch margin=48,28,96,40
        +Text size=32 align=TopLeft
      NextImg anchor=bottom-right at=-60,40 size=56,56
        +Image sprite=Sprites/Icons/Next raycastTarget=false

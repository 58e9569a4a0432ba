// A blinking "skip" in the top right corner while a guide runs.
SkipGuidePanel : UI/Pieces/Panel
  +SkipGuidePanel
  SkipButton : UI/Pieces/Pressable anchor=top-right at=-150,-70 size=220,76
    +Image sprite=Sprites/UI/Pill
    Icon : UI/Pieces/Icon anchor=right at=-40,4 size=40,40
      +Image sprite=Sprites/Icons/Skip
    Text0 : UI/Pieces/Text/Body anchor=stretch margin=24,8,70,18
      +Text size=30
      +AutoTranslation key=Guide_skip

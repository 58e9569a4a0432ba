// The direction pad's arrows, each in its place in the corner of the screen.
Up anchor=bottom-right at=-178,280 size=104,104
  +Image sprite=Sprites/UI/PadUp
  +Button

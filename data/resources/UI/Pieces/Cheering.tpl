// The winner, dancing in front of a sunburst.
Cheering size=380,380
  +Entrance scale=0 seconds=0.4
  Rays : UI/Pieces/Icon size=560,560
    +Image sprite=Sprites/UI/Rays
  Mascot : UI/Pieces/Icon at=0,-171 size=380,380 pivot=0.5,0.05
    +Image sprite=Sprites/Mascot/SnakeCheer
    +Animator animations=Animations/Mascot play=cheer loop=false
  Sparkle1 : UI/Pieces/Icon at=-190,130 size=52,52
    +Image sprite=Sprites/UI/Sparkle
    +Animator animations=Animations/Idle play=twinkle
  Sparkle2 : UI/Pieces/Icon at=200,60 size=40,40
    +Image sprite=Sprites/UI/Sparkle
    +Animator animations=Animations/Idle play=twinkle phase=0.4
  Sparkle3 : UI/Pieces/Icon at=-206,-70 size=32,32
    +Image sprite=Sprites/UI/Sparkle
    +Animator animations=Animations/Idle play=twinkle phase=0.8

Spinner : UI/Pieces/Icon size=96,96
  +Image sprite=Sprites/UI/Spinner
  +Animator animations=Animations/Idle play=spin speed=4

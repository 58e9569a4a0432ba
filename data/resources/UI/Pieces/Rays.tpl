// Turns slowly behind a reward.
Rays : UI/Pieces/Icon size=512,512
  +Image sprite=Sprites/UI/Rays
  +Animator animations=Animations/Idle play=spin speed=0.2

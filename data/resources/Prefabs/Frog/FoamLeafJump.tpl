// A ring round a pad that the frog lands on.
FoamLeafJump
  +SpriteRenderer sprite=Sprites/Frog/ripple order=5
  +Animator animations=Animations/Frog play=ripple loop=false

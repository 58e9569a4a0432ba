// The wash of a pad that is pulled along y; the code turns it for x.
FoamLeafMove
  +SpriteRenderer sprite=Sprites/Frog/wake order=3
  +Animator animations=Animations/Frog play=wake loop=false

HoldTip
  +SpriteRenderer sprite=Sprites/Frog/hint_hold order=29
  +Animator animations=Animations/Idle play=pulse speed=2

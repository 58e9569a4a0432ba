Gear
  +SpriteRenderer sprite=Sprites/Board/gear order=8
  +Animator animations=Animations/Idle play=spin speed=1.6

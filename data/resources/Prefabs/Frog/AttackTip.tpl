AttackTip
  +SpriteRenderer sprite=Sprites/Frog/hint_attack order=30
  +Animator animations=Animations/Idle play=pulse speed=2

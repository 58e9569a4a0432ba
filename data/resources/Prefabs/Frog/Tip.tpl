Tip
  Arrow
    +SpriteRenderer sprite=Sprites/Frog/hint_arrow order=30
    +Animator animations=Animations/Board play=nudge

Tip
  Arrow
    +SpriteRenderer sprite=Sprites/Board/hint_arrow order=30
    +Animator animations=Animations/Board play=nudge

Trigger
  +SpriteRenderer sprite=Sprites/Board/trigger_on order=8
  Trigger
    +SpriteRenderer sprite=Sprites/Board/trigger_off order=9

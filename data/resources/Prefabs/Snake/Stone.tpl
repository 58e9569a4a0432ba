Stone
  +SpriteRenderer sprite=Sprites/Board/stone order=11

Bomb
  +SpriteRenderer sprite=Sprites/Board/bomb order=12

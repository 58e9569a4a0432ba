Apple
  +SpriteRenderer sprite=Sprites/Board/apple order=10

Pepper
  +SpriteRenderer sprite=Sprites/Board/pepper order=10

Trap
  +SpriteRenderer sprite=Sprites/Board/trap order=8

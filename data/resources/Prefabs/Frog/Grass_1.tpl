Grass_1
  +SpriteRenderer sprite=Sprites/Frog/grass_1 order=2

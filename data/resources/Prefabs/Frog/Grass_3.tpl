Grass_3
  +SpriteRenderer sprite=Sprites/Frog/grass_3 order=2

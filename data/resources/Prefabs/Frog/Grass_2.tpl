Grass_2
  +SpriteRenderer sprite=Sprites/Frog/grass_2 order=2

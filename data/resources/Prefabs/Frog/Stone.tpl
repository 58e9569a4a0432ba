Stone
  +SpriteRenderer sprite=Sprites/Frog/stone order=8

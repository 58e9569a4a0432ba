Shadow
  +SpriteRenderer sprite=Sprites/Frog/shadow order=-2

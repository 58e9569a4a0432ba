FoamGround
  +SpriteRenderer sprite=Sprites/Frog/foam_ground order=-3

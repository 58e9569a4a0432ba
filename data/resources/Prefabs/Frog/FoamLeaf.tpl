FoamLeaf
  +SpriteRenderer sprite=Sprites/Frog/foam_leaf order=3

// The code gives it its FoamLeaf.
Leaf
  +SpriteRenderer sprite=Sprites/Frog/leaf order=4

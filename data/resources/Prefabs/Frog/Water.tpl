// Rings on the water round a stone that the tongue hits.
Water
  +SpriteRenderer sprite=Sprites/Frog/ripple order=5
  +Animator animations=Animations/Frog play=ripple loop=false

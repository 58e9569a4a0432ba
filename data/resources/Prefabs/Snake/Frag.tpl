Frag
  Nice
    +SpriteRenderer sprite=Sprites/Board/frag order=7
  Broken active=false
    +SpriteRenderer sprite=Sprites/Board/frag_broken order=7
    +Animator animations=Animations/Board play=crack loop=false

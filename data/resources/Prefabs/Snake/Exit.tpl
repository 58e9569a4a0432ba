Exit
  +SpriteRenderer sprite=Sprites/Board/exit order=4
  Swirl
    +SpriteRenderer sprite=Sprites/Board/exit_swirl order=5
    +Animator animations=Animations/Idle play=spin speed=1.5
  Rim
    +SpriteRenderer sprite=Sprites/Board/exit_rim order=6
  // Once the snake enters, the mask grows to the rim and hides what has crawled in.
  Mouth scale=0.66
    Mask active=false
      +SpriteMask sprite=Sprites/Board/exit

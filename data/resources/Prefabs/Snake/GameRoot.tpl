// Sorting orders: background -10, walls 0, objects 4 to 12, snake 20, effects from 30.
GameRoot
  +GameplayRoot
  GameBg
    +SpriteRenderer order=-10

// The exit's mask hides whatever has crawled in.
Body
  +SnakeBody
  Picture at=0.23,0.23
    +SpriteRenderer order=20 cell=0.46 masking=Outside

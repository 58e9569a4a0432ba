// Sorting orders: water -10, surf -3, shadows -2, land 0, grass 2, pads 3 to 4, stones 8, flies 9 to 11, the frog 18 to
// 24, markers 30, effects 5 and 40.
// The pond stands left of the middle, in the safe area that the controls leave (UI/Pieces/ControlPanel).
FrogGameRoot at=-0.92,0
  Water at=0.92,0
    +SpriteRenderer sprite=Sprites/Frog/water order=-10

// Something to try a motion or an effect on, with the button that starts it.
Try size=200,200
  Thing size=96,96 at=0,36
    +Image sprite=Sprites/UI/RoundYellow
  Btn : UI/Pieces/QuietButton size=190,64 at=0,-60
    Label
      +Text size=24

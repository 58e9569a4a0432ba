RoundButton : UI/Pieces/Pressable size=96,96
  +Image sprite=Sprites/UI/RoundBlue
  Icon : UI/Pieces/Icon anchor=0.2,0.24,0.8,0.84
    +Image sprite=Sprites/Icons/Right

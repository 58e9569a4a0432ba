IconButton : UI/Pieces/Pressable size=88,88
  +Image sprite=Sprites/UI/ButtonBlue
  Icon : UI/Pieces/Icon anchor=stretch margin=16,10,16,22
    +Image sprite=Sprites/Icons/Settings

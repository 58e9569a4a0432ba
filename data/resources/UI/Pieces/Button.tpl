Button : UI/Pieces/Pressable size=280,88
  +Image sprite=Sprites/UI/ButtonGreen
  Label : UI/Pieces/Text/Label anchor=stretch margin=20,8,20,20

Field size=420,64
  +Image sprite=Sprites/UI/Field
  +InputField
  Placeholder : UI/Pieces/Text/Body anchor=stretch margin=20,8,20,8
    +Text align=Left color=#8a6a5c size=26
  Label : UI/Pieces/Text/Body anchor=stretch margin=20,8,20,8
    +Text align=Left size=26

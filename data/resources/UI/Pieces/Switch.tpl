// Activate On or Off.
Switch : UI/Pieces/Pressable size=112,56
  Off : UI/Pieces/Icon anchor=stretch
    +Image sprite=Sprites/UI/ToggleOff
  On : UI/Pieces/Icon anchor=stretch active=false
    +Image sprite=Sprites/UI/ToggleOn

// A kind on the design screen's palette: its picture on a card, with a gold ring while it is chosen.
PaletteEntry : UI/Pieces/Pressable size=84,84
  +Image sprite=Sprites/UI/Card
  +EditorPropMenuItem
  Icon : UI/Pieces/Icon anchor=stretch margin=14,10,14,18
  On : UI/Pieces/Icon anchor=stretch margin=-6 active=false
    +Image sprite=Sprites/UI/Selection

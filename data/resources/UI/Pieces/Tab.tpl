// Activate On or Off. Each has a label of its own, in its own colour.
Tab : UI/Pieces/Pressable size=220,72
  Off anchor=stretch
    +Image sprite=Sprites/UI/TabOff
    Label : UI/Pieces/Text/Body anchor=stretch margin=16,6,16,16
  On anchor=stretch active=false
    +Image sprite=Sprites/UI/TabOn
    Label : UI/Pieces/Text/Label anchor=stretch margin=16,6,16,16
      +Text size=28

// Activate On or Off.
PageDot size=24,24
  Off : UI/Pieces/Icon anchor=stretch
    +Image sprite=Sprites/UI/DotOff
  On : UI/Pieces/Icon anchor=stretch active=false
    +Image sprite=Sprites/UI/DotOn

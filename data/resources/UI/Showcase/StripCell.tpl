// A cell of the showcase's strip, as wide as its row says.
StripCell size=120,72
  +Image sprite=Sprites/UI/CardOn
  +ShowcaseVaryingCell
  Label : UI/Pieces/Text/Body anchor=stretch margin=12,6,12,14

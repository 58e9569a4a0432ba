// A row of the showcase's column.
ListRow size=280,64
  +Image sprite=Sprites/UI/Card
  +UListItemView
  Label : UI/Pieces/Text/Body anchor=stretch margin=16,6,16,14

// A title across the top edge of its parent.
Ribbon anchor=top at=0,-4 size=440,96
  +Image sprite=Sprites/UI/Ribbon
  Title : UI/Pieces/Text/Title anchor=stretch margin=56,8,56,26

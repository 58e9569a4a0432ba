// In the corner of the screen.
BackButton : UI/Pieces/IconButton anchor=top-left at=68,-68
  Icon
    +Image sprite=Sprites/Icons/Back

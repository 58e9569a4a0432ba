// On the corner of a dialog.
CloseButton : UI/Pieces/RoundButton anchor=top-right at=-18,-18 size=72,72
  +SoundButton hitPadding=10
  +Image sprite=Sprites/UI/RoundRed
  Icon
    +Image sprite=Sprites/Icons/Close

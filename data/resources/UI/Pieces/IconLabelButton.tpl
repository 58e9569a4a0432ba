IconLabelButton : UI/Pieces/Button
  Label margin=80,8,24,20
  Icon : UI/Pieces/Icon anchor=left at=50,6 size=52,52
    +Image sprite=Sprites/Icons/Play

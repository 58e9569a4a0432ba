// A round switch: its icon in colour when on, greyed and struck through when off. Its name is below it.
SwitchButton : UI/Pieces/Pressable size=128,128
  On anchor=stretch
    +Image sprite=Sprites/UI/RoundBlue
    Icon : UI/Pieces/Icon anchor=0.2,0.24,0.8,0.84
  Off anchor=stretch active=false
    +Image sprite=Sprites/UI/RoundGrey
    Icon : UI/Pieces/Icon anchor=0.2,0.24,0.8,0.84
  Name : UI/Pieces/Text/Body anchor=bottom at=0,-28 size=180,40
    +Text size=26

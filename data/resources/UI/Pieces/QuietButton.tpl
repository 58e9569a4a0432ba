// For "no, thanks" and the like.
QuietButton : UI/Pieces/Pressable size=280,88
  +Image sprite=Sprites/UI/ButtonCream
  Label : UI/Pieces/Text/Body anchor=stretch margin=20,8,20,20
    +Text size=30

ChapterCard : UI/Pieces/Pressable size=440,396
  +Image sprite=Sprites/UI/Card
  Picture : UI/Pieces/Icon anchor=top at=0,-158
  Name : UI/Pieces/Text/Body anchor=bottom at=0,58 size=392,60
    +Text size=34
  Lock : UI/Pieces/Icon anchor=top at=0,-158 size=120,120
    +Image sprite=Sprites/Icons/Lock

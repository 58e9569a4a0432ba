// What a page of the showcase starts from: a quiet backing, a title and a line on what to try.
Page anchor=stretch
  Bg anchor=stretch
    +Image sprite=Sprites/UI/Solid color=#f3e4c4
  Title : UI/Pieces/Text/Body anchor=top at=0,-34 size=900,48
    +Text size=36 bold=true
  Note : UI/Pieces/Text/Note anchor=top at=0,-74 size=1000,30
    +Text color=#8a6a5c

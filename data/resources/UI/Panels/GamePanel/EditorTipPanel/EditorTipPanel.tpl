// What a design lacks before it can be tested: one of the two notices shows.
EditorTipPanel : UI/Pieces/Dialog
  +EditorTipPanel _snakeObj=Frame/Snake _exitObj=Frame/Exit
  Frame size=620,400
    Ribbon/Title
      +AutoTranslation key=Editor_tip_title
    BtnClose active=false
    Snake at=0,40 size=540,170 active=false
      Picture : UI/Pieces/Icon anchor=left at=60,0 size=100,100
        +Image sprite=Sprites/Editor/head
      Message : UI/Pieces/Text/Body anchor=stretch margin=140,0,0,0
        +Text size=30
        +AutoTranslation key=Editor_tip_snake
    Exit at=0,40 size=540,170 active=false
      Picture : UI/Pieces/Icon anchor=left at=60,0 size=100,100
        +Image sprite=Sprites/Board/exit
      Message : UI/Pieces/Text/Body anchor=stretch margin=140,0,0,0
        +Text size=30
        +AutoTranslation key=Editor_tip_exit
    BtnNext : UI/Pieces/Button anchor=bottom at=0,88
      Label
        +AutoTranslation key=Editor_tip_ok

// It has no Dim of its own: it opens the mask panel below itself.
ReviewPanel : UI/Pieces/Panel
  +ReviewPanel
  Frame : UI/Pieces/Frame at=0,-12 size=680,560
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon
      Title
        +AutoTranslation key=Review_title
    Mascot : UI/Pieces/Icon at=-190,118 size=210,210
      +Image sprite=Sprites/Mascot/SnakeCheer
    Question : UI/Pieces/Text/Body at=108,112 size=360,170
      +Text size=30
      +AutoTranslation key=Review_question
    StarToggles at=0,-56 size=580,120
      +Image sprite=Sprites/UI/Well
      +RowLayout spacing=16
      Star*5 size=88,88
        +Toggle
        Off
          +Image sprite=Sprites/UI/StarOff
        On
          +Image sprite=Sprites/UI/StarOn
    BtnSure : UI/Pieces/Button anchor=bottom at=0,92
      Label
        +AutoTranslation key=Review_sure
    BtnClose : UI/Pieces/CloseButton

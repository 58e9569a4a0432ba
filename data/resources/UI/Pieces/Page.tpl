// A screen that fills the window.
Page : UI/Pieces/Panel
  Bg anchor=stretch
    +Image sprite=Textures/010002_big fit=Cover
  Ribbon : UI/Pieces/Ribbon at=0,-68
    +Image sprite=Sprites/UI/RibbonBlue
    +Entrance offset=0,130
  BtnBack : UI/Pieces/BackButton
    +Entrance offset=-130,0 delay=0.05

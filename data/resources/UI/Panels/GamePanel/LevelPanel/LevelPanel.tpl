// The landscape and the grid take turns in the middle. The controls keep to the top 124 and the bottom 112, which the
// road leaves free.
LevelPanel : UI/Pieces/Panel
  +LevelPanel pagePrefab=UI/Pieces/LevelPage levelItemPrefab=UI/Panels/GamePanel/LevelPanel/LevelItem

  Landscape anchor=stretch
    +Image color=#9bdb68
    BtnGrid : UI/Pieces/IconButton anchor=bottom-left at=68,68
      Icon
        +Image sprite=Sprites/Icons/Grid

  Grid anchor=stretch active=false
    Bg : UI/Pieces/Backdrop
    Pages : UI/Pieces/LevelGrid at=0,10
    BtnLandscape : UI/Pieces/IconButton anchor=bottom-left at=68,68
      Icon
        +Image sprite=Sprites/Icons/Map

  BtnClose : UI/Pieces/BackButton
  BtnAddCoin : UI/Pieces/IconButton anchor=top-right at=-292,-62 size=64,64
    +Image sprite=Sprites/UI/ButtonYellow
    Icon margin=12,8,12,18
      +Image sprite=Sprites/Icons/Plus

// The frog's levels, ten to a page, over the equipped background.
FrogLevelPanel : UI/Pieces/Panel
  +FrogLevelPanel pagePrefab=UI/Pieces/LevelPage levelItemPrefab=UI/Panels/GamePanel/FrogLevelPanel/FrogLevelItem
  Bg : UI/Pieces/Backdrop
  Pages : UI/Pieces/LevelGrid at=0,-10
    +Entrance scale=0.8
    Ribbon
      +Image sprite=Sprites/UI/Ribbon
      Title
        +AutoTranslation key=Frog_levels
    Frog : UI/Pieces/Icon anchor=top-left at=40,-20 size=110,110 rotation=20
      +Image sprite=Sprites/Icons/Frog
      +Animator animations=Animations/Idle play=wiggle
  BtnClose : UI/Pieces/BackButton

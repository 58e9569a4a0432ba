// For a kind of AbstractLevelPanel, with pagePrefab=UI/Pieces/LevelPage.
LevelGrid size=904,480
  +Image sprite=Sprites/UI/Dialog
  Ribbon : UI/Pieces/Ribbon
    +Image sprite=Sprites/UI/RibbonBlue
    Title
      +AutoTranslation key=Level_title
  ScrollRectSkinView : UI/Pieces/Pager at=0,14 size=856,328
  TxtNum : UI/Pieces/Text/Body anchor=bottom at=0,62 size=200,44
    +Text size=30 color=#8a6a5c
  BtnLeft : UI/Pieces/RoundButton anchor=left at=-68,14
    Icon
      +Image sprite=Sprites/Icons/Left
  BtnRight : UI/Pieces/RoundButton anchor=right at=68,14

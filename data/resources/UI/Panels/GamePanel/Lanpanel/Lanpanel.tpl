// Fifteen languages in three columns. Closing the list switches to the one chosen.
Lanpanel : UI/Pieces/Panel
  +Lanpanel itemPrefab=UI/Panels/GamePanel/Lanpanel/LanItem
  Bg : UI/Pieces/Backdrop
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=820,590
    Ribbon : UI/Pieces/Ribbon
      Title
        +AutoTranslation key=Setting_language
    BtnClose : UI/Pieces/CloseButton
    TransLayout at=0,-22 size=712,436
      +GridLayout cellSize=224,76 spacing=20,14 columns=3 rows=5

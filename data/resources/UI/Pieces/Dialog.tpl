Dialog : UI/Pieces/Panel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12
    Ribbon : UI/Pieces/Ribbon
    BtnClose : UI/Pieces/CloseButton

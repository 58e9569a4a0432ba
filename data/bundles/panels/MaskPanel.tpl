MaskPanel : UI/Pieces/Panel
  +MaskPanel
  Dim : UI/Pieces/Dim

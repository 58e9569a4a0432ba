// The end of a level: the equipped background, a little toned down behind what stands on it.
ResultPanel : UI/Pieces/Panel
  Bg : UI/Pieces/Backdrop
    +Image color=#e4dcee

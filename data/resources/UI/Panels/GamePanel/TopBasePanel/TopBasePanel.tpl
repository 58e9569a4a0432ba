TopBasePanel : UI/Pieces/Panel
  +TopBasePanel
  CoinBar : UI/Pieces/CoinBar

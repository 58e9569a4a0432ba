// Costs or gives coins.
CoinButton : UI/Pieces/IconLabelButton
  +Image sprite=Sprites/UI/ButtonYellow
  Icon
    +Image sprite=Sprites/UI/Coin

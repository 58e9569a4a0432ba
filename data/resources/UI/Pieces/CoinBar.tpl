// In the top right corner of the screen.
CoinBar anchor=top-right at=-118,-62 size=188,56
  +Image sprite=Sprites/UI/Plate raycastTarget=false
  TxtCoin : UI/Pieces/Text/Light anchor=stretch margin=40,4,18,6
    +Text size=32 color=#ffdc5e wrap=false
  TransCoin : UI/Pieces/Icon anchor=left at=2,0 size=68,68
    +Image sprite=Sprites/UI/Coin

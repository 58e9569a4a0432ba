// It flies over every screen.
FlyCoin size=56,56
  +Canvas order=30000
  +Image sprite=Sprites/UI/Coin raycastTarget=false

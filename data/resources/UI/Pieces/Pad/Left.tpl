Left : UI/Pieces/Pad/Up at=-280,178
  +Image sprite=Sprites/UI/PadLeft

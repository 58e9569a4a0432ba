Down : UI/Pieces/Pad/Up at=-178,76
  +Image sprite=Sprites/UI/PadDown

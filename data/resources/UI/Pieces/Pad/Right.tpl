Right : UI/Pieces/Pad/Up at=-76,178
  +Image sprite=Sprites/UI/PadRight

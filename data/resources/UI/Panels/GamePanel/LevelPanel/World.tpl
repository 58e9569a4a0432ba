// A chapter. Positions in it count from the bottom left; in a tall window there is more sky above it.
World anchor=bottom-left pivot=bottom-left
  Ground pivot=bottom-left size=7400,750
    +Image
  Sky pivot=bottom-left at=0,746 size=7400,2000
    +Image
  Scenery pivot=bottom-left size=7400,750

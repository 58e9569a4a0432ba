// The scene that the game boots into; its logic passes straight on to Home.
Boots
  MainCamera tag=MainCamera z=-10
    +Camera depth=-1 background=#d4f1ff

// The scene that the game boots into; its logic passes straight on to Home.
Boots
  BootsCtrller
    +SceneBootsCtrller

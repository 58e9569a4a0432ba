// The home scene. Its controller drives the game's modules; it has none yet.
Home
  HomeCtrller
    +SceneHomeCtrller

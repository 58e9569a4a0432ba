// The home scene.
Home
  MainCamera tag=MainCamera z=-10
    +Camera depth=-1 background=#d4f1ff

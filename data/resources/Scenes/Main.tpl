// What stands in the scene when the game starts.
Main
  MainCamera tag=MainCamera z=-10
    +Camera depth=-1 background=#d4f1ff
  AppLoader
    +AppLoader
  IronSourceMgr                          // The ad bridge must be there before its first message.
    +IronSourceMgr

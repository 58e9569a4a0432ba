// The developer kits' screen: build/kits shows it over the game, and a test shoots it headless.
Kits
  +KitsScene
  Tester
    +VectorEngineTester
  Sight anchor=bottom at=0,200 scale=100
  ModelFrame anchor=bottom-right at=-190,190 size=290,290
    +Image color=#ffffff
    ModelSprite anchor=stretch margin=17
      +RawImage

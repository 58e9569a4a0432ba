// What the showcase's page of world-bound interface puts into the world: a beacon that crosses it, and a shadow that
// keeps to the ground below it.
Beacon
  Beacon at=-3,1
    +SpriteRenderer sprite=Sprites/Board/apple order=900
  Shadow
    +SpriteRenderer sprite=Sprites/UI/Shadow order=899 size=0.8,0.2
    +FollowTarget target=Beacon offset=0,0.4,0 axis=1,0,1

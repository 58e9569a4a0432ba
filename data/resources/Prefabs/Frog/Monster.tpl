// A fly, hovering over its cell. The code moves the node; the animator moves the fly.
Monster
  Shadow at=0,-0.1
    +SpriteRenderer sprite=Sprites/Frog/monster_shadow order=9
  Fly
    +Animator animations=Animations/Fly play=idle
    WingL at=-0.08,0.06 scale=-1,1
      +SpriteRenderer sprite=Sprites/Frog/monster_wing order=10
    WingR at=0.08,0.06
      +SpriteRenderer sprite=Sprites/Frog/monster_wing order=10
    Body
      +SpriteRenderer sprite=Sprites/Frog/monster_body order=11

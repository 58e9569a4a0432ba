// The frog, facing up at rest. Turn carries its facing, and the tongue runs along Turn's y.
Player
  +FrogCtl turn=Turn bodyAnim=Turn/Body frogWeapon=Turn/Tongue addImg=AddImg
  Shadow
    +SpriteRenderer sprite=Sprites/Frog/frog_shadow order=18
  Turn
    Tongue
      +FrogWeapon shetou=Shetou endPos=EndPos endImgTrans=EndImg
      Shetou scale=1,0
        +SpriteRenderer sprite=Sprites/Frog/tongue order=19
      EndPos
      EndImg scale=0
        +SpriteRenderer sprite=Sprites/Frog/tongue_tip order=19
    // Small enough for a pad to show under it.
    Body scale=0.88
      +Animator animations=Animations/Frog play=idle
      LegL at=-0.13,-0.13 scale=-1,1
        +SpriteRenderer sprite=Sprites/Frog/frog_leg order=20
      LegR at=0.13,-0.13
        +SpriteRenderer sprite=Sprites/Frog/frog_leg order=20
      ArmL at=-0.15,0.05 scale=-1,1
        +SpriteRenderer sprite=Sprites/Frog/frog_arm order=20
      ArmR at=0.15,0.05
        +SpriteRenderer sprite=Sprites/Frog/frog_arm order=20
      Mouth at=0,0.27 active=false
        +SpriteRenderer sprite=Sprites/Frog/frog_mouth order=20
      Trunk
        +SpriteRenderer sprite=Sprites/Frog/frog_body order=21
      Eyes at=0,0.19
        +SpriteRenderer sprite=Sprites/Frog/frog_eyes order=23
  AddImg at=0.32,0.42 scale=0
    +SpriteRenderer sprite=Sprites/Frog/plus order=40

// Under a canvas. All of it is over within two seconds.
WinBurst
  Prize
    +Animator animations=Animations/Board play=triumph loop=false
    Rays : UI/Pieces/Rays size=440,440
    Star : UI/Pieces/Icon size=190,190
      +Image sprite=Sprites/UI/StarOn
  Stars scale=100
    +ParticleSystem sprite=[Sprites/Fx/star Sprites/Fx/spark] colors=[#ffd23f #fff09a #ffffff] order=1000
      burst=20 radius=0.4 speed=4,9 drag=2.5 gravity=2 size=0.6,1.2 spin=-300,300 lifetime=0.7,1.1 sizeOverLife=[1 1 0]
  FromLeft : Effects/Confetti at=-520,-380
  FromRight : Effects/Confetti at=520,-380 scale=-100,100

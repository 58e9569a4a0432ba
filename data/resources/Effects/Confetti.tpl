// Under a canvas: shot up and to the right.
Confetti scale=100
  +ParticleSystem sprite=Sprites/Fx/confetti colors=[#f2504b #ffd23f #35c4a0 #6cc5f5 #9a6ee8 #ff8fa8] order=1000
    burst=26 bursts=[{time=0.2 count=16}] angle=45,85 speed=8,19 drag=2 gravity=6 size=0.6,1 rotation=0,360
    spin=-500,500 lifetime=1.3,1.7 alphaOverLife=[1 1 1 1 0]

// It reaches the two cells in front of the mouth.
FireFx at=0.26,0
  +ParticleSystem sprite=Sprites/Fx/flame order=32 faceMotion=true rotation=90
    loop=true rate=60 burst=3 angle=-11,11 speed=2.8,3.4 size=0.7,1 lifetime=0.24,0.3
    sizeOverLife=[0.4 1 1.15] alphaOverLife=[1 1 1 0]
  Embers
    +ParticleSystem sprite=Sprites/Fx/spark colors=[#ffd23f #ff9838] order=33 worldSpace=true
      loop=true rate=18 angle=-25,25 speed=2,3.5 size=0.25,0.45 lifetime=0.25,0.45 sizeOverLife=[1 1 0]

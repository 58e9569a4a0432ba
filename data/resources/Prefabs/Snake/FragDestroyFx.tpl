FragDestroyFx
  +ParticleSystem sprite=Sprites/Fx/dust colors=[#f0d29c #dba671] order=30 removeWhenDone=true
    burst=8 area=0.36,0.36 speed=0.4,1 size=0.5,0.8 lifetime=0.35,0.55 drag=3
    sizeOverLife=[0.7 1.2] alphaOverLife=[0.9 0.6 0]
  Bricks
    +ParticleSystem sprite=Sprites/Fx/crumb order=31
      burst=10 area=0.34,0.34 angle=30,150 speed=0.5,1.8 size=0.5,0.9 rotation=0,360 spin=-360,360 gravity=10
      lifetime=0.55,0.8 alphaOverLife=[1 1 1 0]

// As wide as the three cells that it clears.
BombFx
  +ParticleSystem sprite=Sprites/Fx/blast order=34 removeWhenDone=true
    burst=1 size=1.4 rotation=0,360 lifetime=0.32 sizeOverLife=[0.3 1 1.1 1.15] alphaOverLife=[1 1 1 0]
  Wave
    +ParticleSystem sprite=Sprites/Fx/ring colors=#fff09a order=33
      burst=1 size=2.4 lifetime=0.35 sizeOverLife=[0.2 0.75 1] alphaOverLife=[1 0.8 0]
  Smoke
    +ParticleSystem sprite=Sprites/Fx/smoke colors=[#838aa6 #aeb4c8 #dfe2ec] order=32
      burst=12 radius=0.4 speed=0.8,1.8 drag=3 gravity=-1 size=0.6,1.1 rotation=0,360 lifetime=0.6,0.95
      sizeOverLife=[0.6 1 1.2] alphaOverLife=[1 0.8 0]
  Sparks
    +ParticleSystem sprite=Sprites/Fx/spark colors=[#ffd23f #ff9838] order=35
      burst=14 speed=2.5,5 drag=3 gravity=4 size=0.4,0.8 lifetime=0.35,0.6 sizeOverLife=[1 1 0]
  Rubble
    +ParticleSystem sprite=Sprites/Fx/crumb order=33
      burst=8 radius=0.4 angle=20,160 speed=2,4 gravity=12 size=0.4,0.8 spin=-500,500 lifetime=0.6,0.8
      alphaOverLife=[1 1 1 0]

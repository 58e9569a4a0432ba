// The head glows, and steam and embers rise from behind it. Everything rises in the world, whichever way the head faces, and the
// glow stays small enough to keep off the ground.
PepperFx
  Glow at=0,0.06
    +ParticleSystem sprite=Sprites/Fx/glow colors=#ff6a30 order=18
      loop=true burst=1 duration=0.25 size=1.5 lifetime=0.5 alphaOverLife=[0 0.85 0]
  Steam at=0,0.3
    +ParticleSystem sprite=Sprites/Fx/smoke colors=[#ffffff #fff0ea] order=19 worldSpace=true
      loop=true rate=14 radius=0.12 speed=0.2,0.5 gravity=-4 size=0.4,0.65 rotation=0,360 spin=-90,90
      lifetime=0.45,0.65 sizeOverLife=[0.5 1.3] alphaOverLife=[1 0.9 0]
  Embers at=0,0.24
    +ParticleSystem sprite=Sprites/Fx/spark colors=[#ffd23f #ff9838 #f2504b] order=22 worldSpace=true
      loop=true rate=9 radius=0.18 speed=0.4,0.9 gravity=-2 size=0.2,0.35 spin=-300,300 lifetime=0.35,0.55
      sizeOverLife=[1 1 0]

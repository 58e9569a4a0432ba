// The head flushes and steams.
PepperFx
  +ParticleSystem sprite=Sprites/Fx/glow colors=#ff5030 order=30
    loop=true burst=1 duration=0.25 size=1.3 lifetime=0.5 alphaOverLife=[0 0.6 0]
  Steam
    +ParticleSystem sprite=Sprites/Fx/smoke colors=[#ffffff #ffe0d0] order=31 worldSpace=true
      loop=true rate=14 radius=0.2 speed=0.2,0.5 gravity=-3.5 size=0.3,0.5 rotation=0,360 lifetime=0.4,0.6
      sizeOverLife=[0.5 1.2] alphaOverLife=[0.9 0.8 0]

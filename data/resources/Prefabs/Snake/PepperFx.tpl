// The head glows and steams.
PepperFx
  +ParticleSystem sprite=Sprites/Fx/glow colors=#ff6a30 order=18
    loop=true burst=1 duration=0.25 size=2.1 lifetime=0.5 alphaOverLife=[0 1 0]
  Steam
    +ParticleSystem sprite=Sprites/Fx/smoke colors=[#ffffff #ffe0d0] order=19 worldSpace=true
      loop=true rate=18 radius=0.2 speed=0.3,0.7 gravity=-5 size=0.35,0.55 rotation=0,360 lifetime=0.4,0.6
      sizeOverLife=[0.5 1.2] alphaOverLife=[0.9 0.8 0]

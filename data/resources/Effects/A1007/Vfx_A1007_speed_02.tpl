// Sparkles behind the tail while a hint plays.
Vfx_A1007_speed_02 at=-0.2,0
  +ParticleSystem sprite=[Sprites/Fx/spark Sprites/Fx/star] colors=[#ffd23f #fff09a #ffffff] order=30 worldSpace=true
    loop=true rate=16 radius=0.12 angle=150,210 speed=0.3,0.8 size=0.25,0.45 spin=-200,200 lifetime=0.4,0.7
    sizeOverLife=[0.6 1 0]

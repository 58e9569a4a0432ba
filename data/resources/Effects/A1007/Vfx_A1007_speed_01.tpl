// Streaks past the head while a hint plays.
Vfx_A1007_speed_01 at=0.15,0
  +ParticleSystem sprite=Sprites/Fx/streak colors=[#ffffff #fff09a] order=30
    loop=true rate=12 area=0.2,0.75 angle=180 speed=1.4,2 size=0.45,0.7 lifetime=0.25,0.35 alphaOverLife=[0 0.9 0]

// Speed lines while a hint plays: they stream back along both flanks, behind the head, so that the face stays clear.
Vfx_A1007_speed_01 at=0.15,0
  Above at=-0.42,0.25
    +ParticleSystem sprite=Sprites/Fx/streak colors=[#ffffff #fff09a] order=30
      loop=true rate=10 area=0.3,0.1 angle=180 speed=1.8,2.6 size=0.55,0.85 lifetime=0.22,0.3 alphaOverLife=[0 1 0]
  Below at=-0.42,-0.25
    +ParticleSystem sprite=Sprites/Fx/streak colors=[#ffffff #fff09a] order=30
      loop=true rate=10 area=0.3,0.1 angle=180 speed=1.8,2.6 size=0.55,0.85 lifetime=0.22,0.3 alphaOverLife=[0 1 0]

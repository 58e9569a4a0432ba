FragDustFx
  +ParticleSystem sprite=Sprites/Fx/dust colors=[#f0d29c #fff0cc] order=30 removeWhenDone=true
    burst=7 area=0.4,0.3 speed=0.3,0.8 size=0.35,0.6 lifetime=0.35,0.6 drag=2
    sizeOverLife=[0.6 1.2] alphaOverLife=[0.9 0.7 0]
  Crumbs
    +ParticleSystem sprite=Sprites/Fx/crumb order=31
      burst=4 area=0.4,0.3 speed=0.2,0.8 size=0.25,0.4 rotation=0,360 gravity=7 lifetime=0.35,0.5 alphaOverLife=[1 1 0]

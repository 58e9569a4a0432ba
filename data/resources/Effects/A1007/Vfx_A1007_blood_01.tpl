// A cartoon splash. It is put on the corner of its cell.
Vfx_A1007_blood_01
  Splat at=0.23,0.23
    +ParticleSystem sprite=Sprites/Fx/splat colors=#ff8fa8 order=30
      burst=1 size=1.3 rotation=0,360 lifetime=0.4 sizeOverLife=[0.3 1 1.1] alphaOverLife=[1 0.9 0]
  Drops at=0.23,0.23
    +ParticleSystem sprite=Sprites/Fx/drop colors=[#ff8fa8 #e85f86 #ffc6d4] order=31 faceMotion=true
      burst=12 angle=20,160 speed=1.8,3.4 gravity=10 size=0.4,0.7 lifetime=0.45,0.7 sizeOverLife=[1 1 0.3]
  Stars at=0.23,0.23
    +ParticleSystem sprite=Sprites/Fx/star colors=#ffd23f order=32
      burst=5 speed=1.4,2.2 drag=3 size=0.35,0.5 spin=-300,300 lifetime=0.5,0.7 sizeOverLife=[1 1 0]

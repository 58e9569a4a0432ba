// The snake's spirit floats to the middle of the screen, and fades.
Vfx_A1007_dead_01
  +ParticleSystem sprite=Sprites/Fx/spark order=39 worldSpace=true
    rate=30 duration=0.6 radius=0.15 size=0.3,0.55 lifetime=0.3,0.5 sizeOverLife=[1 0]
  Ghost
    +SpriteRenderer sprite=Sprites/Fx/ghost order=40
    +Animator animations=Animations/Board play=depart loop=false

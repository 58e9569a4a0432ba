// A plain panel that shows particle effects: confetti over a card.
UIParticalPanel : UI/Pieces/Dialog
  +UIParticalPanel
  Frame size=560,360
    Ribbon/Title
      +Text text="Hooray!"
    BtnClose active=false
    Gift anchor=center at=0,-20 size=128,128
      +Image sprite=Sprites/UI/Gift
    Confetti at=0,40 scale=100
      +ParticleSystem sprite=[Sprites/Fx/confetti Sprites/Fx/star] colors=[#ffd23f #ff8fa8 #6cc5f5] order=10
        loop=true rate=40 angle=60,120 speed=2.5,3.5 gravity=5 spin=-200,200 size=0.3,0.5 lifetime=0.8,1.1
        alphaOverLife=[1 1 0]

// The wooden frame, which pops in when its screen is shown.
Frame size=640,420
  +Image sprite=Sprites/UI/Dialog
  +Entrance scale=0.7

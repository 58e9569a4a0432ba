// Lies over the pond while the frog mode starts, between its levels and on the way back to the lobby.
FrogLoadingPanel : UI/Pieces/Panel
  +FrogLoadingPanel
  Pond anchor=stretch
    +Image color=#7ed6dc bottomColor=#4fb8c4
  Pad at=0,90 size=300,300
    +Image sprite=Sprites/Frog/leaf
    +Animator animations=Animations/Idle play=sway
    Frog : UI/Pieces/Icon size=190,190
      +Image sprite=Sprites/Icons/Frog
      +Animator animations=Animations/Idle play=bob
  TrsRootTexts : UI/Pieces/JumpingLetters at=0,-190
  TextProgressValue : UI/Pieces/Text/Label at=0,-260 size=200,48

// Dims the screen but for a hole over a spot of the board; a tap anywhere goes on.
GuideHoleMaskPanel : UI/Pieces/Panel
  +GuideHoleMaskPanel
  Dim anchor=stretch
    +Image color=#1a0f18a6 material={shader=Hole}
    +Button

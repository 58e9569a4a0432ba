// Without a raycaster: a toast never takes a tap.
FloatMessagePanel anchor=stretch
  +Canvas
  +FloatMessagePanel startPos=0,-330,0 endPos=0,-262,0
  Root anchor=stretch
  Prefab active=false
    +FloatMessageItem
    Backing
      +Image sprite=Sprites/UI/Toast
      +ContentFitter source=Text extra=72,32 minSize=200,72 maxSize=1100,200
      Text : UI/Pieces/Text/Light anchor=stretch margin=36,16,36,16

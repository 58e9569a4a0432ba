// Where the template that --scene names stands: over every screen, with a camera and a layer of its own.
Overlay layer=6
  OverlayCamera
    +Camera layers=[6] depth=10
  Canvas                                 // The name that a spotlight's image looks for.
    +Canvas camera=OverlayCamera
    +CanvasScaler

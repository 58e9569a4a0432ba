// Colours from the configured list, by index and along their gradient, and the read-outs for developers.
Colours : Pages/Page
  Title
    +Text text="Colours"
  Note
    +Text text="By index (the last is past the list: white), along the gradient, and frames and meshes at the bottom."
  ByIndex anchor=top at=0,-200 size=900,90
    +ShowcaseSwatches
    +RowLayout spacing=12
    Swatch*6 size=130,90
      +Image sprite=Sprites/UI/Solid
  IndexNote : UI/Pieces/Text/Note anchor=top at=0,-270 size=900,30
    +Text text="Colours 0 to 5"
  Along anchor=top at=0,-360 size=900,90
    +ShowcaseSwatches alongGradient=true
    +RowLayout spacing=4
    Swatch*11 size=76,90
      +Image sprite=Sprites/UI/Solid
  AlongNote : UI/Pieces/Text/Note anchor=top at=0,-430 size=900,30
    +Text text="At 0, 0.1 … 1 along the gradient"
  Star anchor=top at=0,-530 size=10,10
    Mesh scale=60
      +MeshFilter mesh=Meshes/Star
      +MeshRenderer
  ReadOuts
    +ShowFPS
    +CalculateVertsAndTris

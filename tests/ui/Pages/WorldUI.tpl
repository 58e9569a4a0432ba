// Interface over the world: a label that rides over a beacon crossing the world, whose shadow keeps to the ground. The
// page leaves the screen clear; play a level to see the board.
WorldUI anchor=stretch
  +ShowcaseWorld world=UI/Showcase/Beacon label=Tag
  Tag size=220,64
    +WorldUIBindTransform targetUI=. uiOffset=0,70,0
    +Image sprite=Sprites/UI/Bubble raycastTarget=false
    Label : UI/Pieces/Text/Body anchor=stretch margin=14,6,14,16
      +Text text="A beacon"
  Bar anchor=stretch-bottom pivot=bottom size=0,110
    +Image sprite=Sprites/UI/Plate
    Title : UI/Pieces/Text/Title anchor=top at=0,-30 size=900,48
      +Text text="World UI"
    Note : UI/Pieces/Text/Light anchor=top at=0,-72 size=1000,32
      +Text text="The label follows the beacon through the main camera; play a level to see the board under it." size=24

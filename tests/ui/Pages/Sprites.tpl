// Sprites, meshes, models and animations shown by name.
Sprites : Pages/Page
  Title
    +Text text="Sprites"
  Note
    +Text text="Frame runs, meshes picked from a holder, a model filmed into a texture, and an animator's pop."
  Frames anchor=top at=-400,-230 size=160,160
    Run scale=100
      +SpriteRenderer sprite=Sprites/Board/trigger_off size=1.4,1.4
      +SpriteRenderFrameAnim mLoop=true mFrameRate=3 mSprites=[Sprites/Board/trigger_off Sprites/Board/trigger_on Sprites/Board/exit_swirl Sprites/Board/gear]
  FramesNote : UI/Pieces/Text/Note anchor=top at=-400,-330 size=240,30
    +Text text="A renderer's frames"
  Loaded anchor=top at=-140,-230 size=160,160
    Sprite scale=100
      +SpriteRenderer size=1.4,1.4
      +AsyncSpriteRenderer spriteName=Resources/Sprites/Mascot/SnakeCheer isAsync=true
  LoadedNote : UI/Pieces/Text/Note anchor=top at=-140,-330 size=240,30
    +Text text="Loaded by its name"
  Shape anchor=top at=140,-230 size=160,160
    Mesh scale=70
      +MeshFilter mesh=Meshes/Star
      +MeshRenderer texture=Sprites/UI/Solid
      +MeshUpdater
      +RotateForever duration=12
  StarBtn : UI/Pieces/QuietButton anchor=top at=70,-350 size=130,56
    +ShowcaseAction action="Star mesh" target=Shape/Mesh
    Label
      +Text text="Star" size=24
  GemBtn : UI/Pieces/QuietButton anchor=top at=210,-350 size=130,56
    +ShowcaseAction action="Gem mesh" target=Shape/Mesh
    Label
      +Text text="Gem" size=24
  Model anchor=top at=410,-230 size=200,200
    +Image sprite=Sprites/UI/Well
    Film anchor=stretch margin=8
      +RawImage
      +ModelShow3D camera=Stage config={size=256,256 depth=24}
    Stage
      +Camera size=1 layers=[9] background=#3a5a8a
      Model
        +SpriteRenderer sprite=Sprites/Board/apple size=1.3,1.3
        +Animator animations=Animations/Idle play=sway speed=2
  ModelNote : UI/Pieces/Text/Note anchor=top at=410,-345 size=240,30
    +Text text="A model in a texture"
  Popper anchor=top at=-270,-500 size=120,120
    +Image sprite=Sprites/Mascot/FrogCheer
    +Animator animations=Animations/Idle
  PopBtn : UI/Pieces/QuietButton anchor=top at=-80,-500 size=190,64
    +ShowcaseAction action="Play pop" target=Popper
    Label
      +Text text="Pop" size=24

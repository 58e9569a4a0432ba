// Sprites, meshes, models and skeletons.
Sprites : Pages/Page
  Title
    +Text text="Sprites"
  Note
    +Text text="To come."

// Colours and debug overlays.
Colours : Pages/Page
  Title
    +Text text="Colours"
  Note
    +Text text="To come."

// Data-bound widgets.
Bound : Pages/Page
  Title
    +Text text="Bound"
  Note
    +Text text="To come."

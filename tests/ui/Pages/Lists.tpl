// Recycling lists and grids.
Lists : Pages/Page
  Title
    +Text text="Lists"
  Note
    +Text text="To come."

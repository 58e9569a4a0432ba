// Interface that follows the world.
WorldUI : Pages/Page
  Title
    +Text text="World UI"
  Note
    +Text text="To come."

// Animation behaviours.
Animations : Pages/Page
  Title
    +Text text="Animations"
  Note
    +Text text="To come."

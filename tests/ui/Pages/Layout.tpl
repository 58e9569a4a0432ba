// Layout and screen adaptation.
Layout : Pages/Page
  Title
    +Text text="Layout"
  Note
    +Text text="To come."

// Pop-up menus.
Menus : Pages/Page
  Title
    +Text text="Menus"
  Note
    +Text text="To come."

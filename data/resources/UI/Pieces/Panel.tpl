// The top node of every screen.
Panel anchor=stretch
  +Canvas
  +Raycaster

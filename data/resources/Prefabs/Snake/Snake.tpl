Snake
  +Snake

// Tween recipes.
Tweens : Pages/Page
  Title
    +Text text="Tweens"
  Note
    +Text text="To come."

// Shader effects and render order.
Effects : Pages/Page
  Title
    +Text text="Effects"
  Note
    +Text text="To come."

// Chains, transitions and small panels.
Transitions : Pages/Page
  Title
    +Text text="Transitions"
  Note
    +Text text="To come."

// On toasts and plates.
Light
  +Text size=28 color=#fff6e0

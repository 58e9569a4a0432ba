// On buttons, ribbons and bare landscape.
Label
  +Text size=32 outline=2.8 outlineColor=#4a2c3a shadow=0,-2 shadowColor=#4a2c3a

Title
  +Text size=40 outline=3.2 outlineColor=#4a2c3a shadow=0,-2.5 shadowColor=#4a2c3a

LevelPage size=856,328
  +GridLayout cellSize=136,136 spacing=24,24 columns=5 rows=2

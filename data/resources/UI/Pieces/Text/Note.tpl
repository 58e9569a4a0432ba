// Small print on cream.
Note
  +Text size=20 color=#8a6a5c

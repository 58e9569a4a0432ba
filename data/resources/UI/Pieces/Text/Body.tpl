// On dialogs, cards and everything else that is cream.
Body
  +Text size=28 color=#4a2c3a

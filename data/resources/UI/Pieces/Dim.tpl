// Darkens the screen and keeps the pointer from what lies behind.
Dim anchor=stretch
  +Image color=#2e1a2899

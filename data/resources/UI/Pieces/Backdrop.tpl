// A landscape behind a whole screen. The screen gives it the equipped background.
Backdrop anchor=stretch
  +Image fit=Cover

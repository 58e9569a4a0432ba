// Dims everything below it and takes every tap; a guide lifts the one node that may be tapped above it.
HighlightMaskPanel : UI/Pieces/Panel
  +HighlightMaskPanel
  Dim anchor=stretch
    +Image color=#1a0f1880

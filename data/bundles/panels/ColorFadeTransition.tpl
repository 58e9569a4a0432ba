// Fades the screen to the dark of the dim, and away again over the next panel.
ColorFadeTransition : UI/Pieces/Panel
  +ColorFadeTransition fadeImage=FadeImage
  FadeImage anchor=stretch
    +RawImage color=#2e1a28

// A round hole in the dark of the dim that closes over the screen and opens again: the look of FadeInOutAction.
SwitchAnimShaderAnim anchor=stretch
  +RawImage color=#2e1a28
  +SwitchAnimShaderEffect

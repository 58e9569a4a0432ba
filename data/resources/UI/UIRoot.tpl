UIRoot layer=5
  +UIRoot
  UICamera
    +Camera layers=[5] depth=1
  RootCanvas
    +Canvas camera=UICamera
    +CanvasScaler
    PanelRoot anchor=stretch
    HideRoot anchor=stretch layer=10 active=false    // Where templates are copied before they are placed.

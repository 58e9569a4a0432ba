// Darkens the screen but for a round hole about its target. A tap anywhere closes it.
UIClipPanel : UI/Pieces/Panel
  +UIClipPanel
  Spotlight anchor=stretch
    +Image color=#2e1a28cc
    +UIClipImage
  Closer size=0,0                        // Every tap misses it.
    +ClosePanelMask

MsgBoxPanel : UI/Pieces/Panel
  +MsgBoxPanel okButtonText=OkButton/Label cancelButtonText=CancelButton/Label centerButtonText=CenterButton/Label
  Dim : UI/Pieces/Dim
    +Image raycastTarget=false    // Whether the panels below take input is up to each message.
  Frame : UI/Pieces/Frame size=680,400
    Title : UI/Pieces/Text/Body anchor=top at=0,-72 size=580,56
      +Text size=40 color=#d9541e
    Context : UI/Pieces/Text/Body anchor=stretch margin=52,108,52,144
    CancelButton : UI/Pieces/QuietButton anchor=bottom at=-144,88 size=264,88
    OkButton : UI/Pieces/Button anchor=bottom at=144,88 size=264,88
    CenterButton : UI/Pieces/Button anchor=bottom at=0,88 active=false

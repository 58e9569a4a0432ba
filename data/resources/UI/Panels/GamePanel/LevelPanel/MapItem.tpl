MapItem : UI/Pieces/Pressable size=96,88
  +MapItem
  ImageCur : UI/Pieces/Icon anchor=stretch active=false
    +Image sprite=Sprites/Map/NodeCurrent raycastTarget=true
    +Animator animations=Animations/Idle play=pulse
    Text : UI/Pieces/Text/Label at=0,7 size=64,48
  ImageClear : UI/Pieces/Icon anchor=stretch active=false
    +Image sprite=Sprites/Map/NodeDone raycastTarget=true
    Text : UI/Pieces/Text/Label at=0,7 size=64,48
  ImageLock : UI/Pieces/Icon anchor=stretch active=false
    +Image sprite=Sprites/Map/NodeLocked raycastTarget=true
    Icon : UI/Pieces/Icon at=0,7 size=40,40
      +Image sprite=Sprites/Icons/Lock

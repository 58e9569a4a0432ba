// A background: its picture fills the card; while it is not owned, a shade and a lock lie over it.
ShopBgItem : UI/Panels/GamePanel/ShopPanel/ShopCell
  +Image sprite=Sprites/UI/Card
  +ShopBgItem button=.
  ObjUnLock anchor=stretch
  ImgIcon : UI/Pieces/Icon anchor=stretch margin=14,22,14,18
  ObjLock anchor=stretch active=false
    Shade anchor=stretch margin=14,22,14,18
      +Image color=#4a2c3a99 raycastTarget=false
    Lock : UI/Pieces/Icon at=0,6 size=60,60
      +Image sprite=Sprites/Icons/Lock

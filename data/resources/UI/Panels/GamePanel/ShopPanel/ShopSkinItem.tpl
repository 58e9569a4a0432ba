// A snake skin: its icon, or while it is not owned, the icon in shadow under a lock.
ShopSkinItem : UI/Panels/GamePanel/ShopPanel/ShopCell
  +ShopSkinItem button=.
  ObjOff anchor=stretch
    +Image sprite=Sprites/UI/Card
  ObjUnLock anchor=stretch
    Picture at=0,6 scale=0.86
      ImgIcon : UI/Pieces/Icon
  ObjLock anchor=stretch active=false
    +Image sprite=Sprites/UI/CardLocked
    Picture at=0,6 scale=0.86
      ImgIconLock : UI/Pieces/Icon
        +Image color=#4a2c3a8c
    Lock : UI/Pieces/Icon anchor=bottom-right at=-30,38 size=44,44
      +Image sprite=Sprites/Icons/Lock

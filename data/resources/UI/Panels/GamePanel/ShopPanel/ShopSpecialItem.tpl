// A snake skin of the special tab, crowned. While it is locked, it says how it is won: the dice of the skins tab.
ShopSpecialItem : UI/Panels/GamePanel/ShopPanel/ShopSkinItem
  -ShopSkinItem
  +ShopSpecialItem button=.
  ObjLock
    Lock anchor=top-right at=-28,-28
    Way anchor=bottom at=0,22 size=144,32
      +Image sprite=Sprites/UI/Plate
      Label : UI/Pieces/Text/Light anchor=stretch margin=8,1,8,1
        +Text size=18
        +AutoTranslation key=Shop_special_way
  Crown : UI/Pieces/Icon anchor=top-left at=26,-22 size=44,44 rotation=18
    +Image sprite=Sprites/Icons/Crown

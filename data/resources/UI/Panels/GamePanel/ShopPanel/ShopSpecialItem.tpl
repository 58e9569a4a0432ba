// A snake skin of the special tab, crowned.
ShopSpecialItem : UI/Panels/GamePanel/ShopPanel/ShopSkinItem
  -ShopSkinItem
  +ShopSpecialItem button=.
  Crown : UI/Pieces/Icon anchor=top-left at=26,-22 size=44,44 rotation=18
    +Image sprite=Sprites/Icons/Crown

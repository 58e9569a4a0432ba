// What the cells of the three tabs share: equipped, the card turns gold and carries a check. Faces are 6 above the
// centre.
ShopCell : UI/Pieces/Pressable size=160,160
  ObjOn anchor=stretch active=false
    +Image sprite=Sprites/UI/CardOn
    Check : UI/Pieces/Icon anchor=top-right at=-4,-4 size=44,44
      +Image sprite=Sprites/UI/BadgeCheck

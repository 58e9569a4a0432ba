// A language in the list, by its own name. "On" marks the one chosen.
LanItem : UI/Pieces/Pressable size=224,76
  +LanItem
  Off anchor=stretch
    +Image sprite=Sprites/UI/TabOff
  On anchor=stretch active=false
    +Image sprite=Sprites/UI/TabOn
    Check : UI/Pieces/Icon anchor=right at=-28,4 size=36,36
      +Image sprite=Sprites/UI/BadgeCheck
  Name : UI/Pieces/Text/Body anchor=stretch margin=44,6,44,16
    +Text size=28 wrap=false

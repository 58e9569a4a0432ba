CountBadge anchor=top-right at=-8,-8 size=38,38
  +Image sprite=Sprites/UI/Badge raycastTarget=false
  Count : UI/Pieces/Text/Label anchor=stretch margin=3,0,3,2
    +Text size=22 outline=2 shadow=0,0 wrap=false

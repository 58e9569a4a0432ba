// The red dot on a corner.
Badge anchor=top-right at=-8,-8 size=28,28
  +Image sprite=Sprites/UI/Badge fit=Stretch raycastTarget=false

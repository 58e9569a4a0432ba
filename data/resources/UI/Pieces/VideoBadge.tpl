// On the corner of whatever costs a video.
VideoBadge : UI/Pieces/Icon anchor=top-right at=-10,-8 size=48,40
  +Image sprite=Sprites/UI/BadgeVideo

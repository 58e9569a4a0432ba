// Costs a video.
VideoButton : UI/Pieces/IconLabelButton
  +Image sprite=Sprites/UI/ButtonPurple
  Icon
    +Image sprite=Sprites/Icons/Video

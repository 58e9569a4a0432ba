LosePanel : UI/Pieces/ResultPanel
  +LosePanel
  Bg
    +Image color=#8f86a8
  TransSnake_Fail at=-280,-24
    +Entrance offset=-120,0 ease=OutQuad
    Mascot : UI/Pieces/Icon at=0,-207 size=460,460 pivot=0.5,0.05
      +Image sprite=Sprites/Mascot/SnakeSulk
      +Animator animations=Animations/Mascot play=sulk
  Frame : UI/Pieces/Frame at=250,-24 size=500,460
    Ribbon : UI/Pieces/Ribbon
      Title
        +AutoTranslation key=Lose_title
    BtnReplay : UI/Pieces/IconLabelButton at=0,98 size=380,104
      Icon at=56,6 size=60,60
        +Image sprite=Sprites/Icons/Restart
      Label margin=96,8,40,20
        +Text size=38
        +AutoTranslation key=Lose_replay
    BtnStep : UI/Pieces/IconLabelButton at=0,-22 size=380,88
      +Image sprite=Sprites/UI/ButtonBlue
      Icon at=56,6
        +Image sprite=Sprites/Icons/Undo
      Label margin=96,8,40,20
        +AutoTranslation key=Lose_undo
      dot : UI/Pieces/CountBadge
      ad : UI/Pieces/VideoBadge
    BtnTips : UI/Pieces/IconLabelButton at=0,-134 size=380,88
      +Image sprite=Sprites/UI/ButtonYellow
      Icon at=56,6
        +Image sprite=Sprites/Icons/Hint
      Label margin=96,8,40,20
        +AutoTranslation key=Lose_hint
      ad : UI/Pieces/VideoBadge

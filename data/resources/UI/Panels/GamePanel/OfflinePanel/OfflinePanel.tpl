OfflinePanel : UI/Pieces/Panel
  +OfflinePanel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=680,540
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon size=500,96
      Title
        +AutoTranslation key=Offline_title
    Mascot : UI/Pieces/Icon at=0,-100 size=352,304 pivot=0.5,0.05
      +Image sprite=Sprites/Mascot/SnakeOffline
      +Animator animations=Animations/Idle play=breathe
    Message : UI/Pieces/Text/Body anchor=bottom at=0,96 size=570,100
      +AutoTranslation key=Offline_text

GetGuidePanel : UI/Pieces/Dialog
  +GetGuidePanel
  Frame size=620,500
    Ribbon/Title
      +AutoTranslation key=GetGuide_title
    Rays : UI/Pieces/Rays at=0,96 size=220,220
    Bulb : UI/Pieces/Icon at=0,96 size=136,136
      +Image sprite=Sprites/Icons/Hint
      +Animator animations=Animations/Idle play=pulse
    Message : UI/Pieces/Text/Body at=0,-44 size=510,100
      +AutoTranslation key=GetGuide_text
    BtnGetAd : UI/Pieces/VideoButton anchor=bottom at=0,90 size=320,88
      Label
        +AutoTranslation key=GetGuide_watch

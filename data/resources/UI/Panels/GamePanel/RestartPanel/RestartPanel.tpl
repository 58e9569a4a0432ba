RestartPanel : UI/Pieces/Dialog
  +RestartPanel
  Frame size=620,340
    Ribbon/Title
      +AutoTranslation key=Restart_title
    Message : UI/Pieces/Text/Body at=0,36 size=520,100
      +Text size=30
      +AutoTranslation key=Restart_text
    Btnbtn_next : UI/Pieces/IconLabelButton anchor=bottom at=0,90 size=320,88
      Icon
        +Image sprite=Sprites/Icons/Restart
      Label
        +AutoTranslation key=Restart_next

// The first visit to the workshop.
SelfMadePanel : UI/Pieces/Dialog
  +SelfMadePanel
  Frame size=760,520
    Ribbon/Title
      +AutoTranslation key=CreativeHall_title
    BtnClose active=false
    Mascot : UI/Pieces/Icon at=-200,40 size=300,258
      +Image sprite=Sprites/Mascot/SnakeBuild
      +Animator animations=Animations/Mascot play=idle
    Message : UI/Pieces/Text/Body at=150,40 size=360,260
      +Text size=30
      +AutoTranslation key=Editor_intro_text
    Btnbtn_next : UI/Pieces/IconLabelButton anchor=bottom at=0,92 size=320,88
      Icon
        +Image sprite=Sprites/Icons/Pencil
      Label
        +AutoTranslation key=Editor_intro_next

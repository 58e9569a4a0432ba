// After a won test: name the author and publish; then the new level's id, to share.
EditorTestSuccessPanel : UI/Pieces/Panel
  +EditorTestSuccessPanel group=. m_BtnNext=PageSuccess/BtnNext
  +CanvasGroup
  Bg : UI/Pieces/Backdrop
  Dim : UI/Pieces/Dim
  Mascot : UI/Pieces/Icon at=-400,-40 size=380,380 pivot=0.5,0.05
    +Image sprite=Sprites/Mascot/SnakeCheer
    +Animator animations=Animations/Mascot play=cheer
    +Entrance offset=-120,0 ease=OutQuad
  Frame : UI/Pieces/Frame at=180,-20 size=640,480
    Ribbon : UI/Pieces/Ribbon
      Title
        +AutoTranslation key=Editor_pass_title
    PageUpload anchor=stretch
      Message : UI/Pieces/Text/Body at=0,100 size=540,80
        +AutoTranslation key=Editor_pass_text
      Inputtxt_name : UI/Pieces/Field at=0,10 size=440,64
        +InputField maxLength=24
        Placeholder
          +AutoTranslation key=Editor_name_hint
      BtnUpload : UI/Pieces/IconLabelButton anchor=bottom at=0,160 size=320,88
        Icon
          +Image sprite=Sprites/Icons/Upload
        Label
          +AutoTranslation key=Editor_upload
      BtnContinue : UI/Pieces/QuietButton anchor=bottom at=0,64 size=280,72
        Label
          +AutoTranslation key=Editor_continue
    PageSuccess anchor=stretch active=false
      Message : UI/Pieces/Text/Body at=0,120 size=540,60
        +AutoTranslation key=Editor_published
      IdPlate at=0,40 size=280,80
        +Image sprite=Sprites/UI/Well
        TextSuccessLevelID : UI/Pieces/Text/Body anchor=stretch margin=12
          +Text size=48 color=#d9541e bold=true
      BtnShare : UI/Pieces/IconLabelButton anchor=bottom at=0,160 size=320,88
        +Image sprite=Sprites/UI/ButtonYellow
        Icon
          +Image sprite=Sprites/Icons/Share
        Label
          +AutoTranslation key=Editor_share
        ObjShareTip : UI/Pieces/Icon anchor=top-right at=-8,-4 size=56,56
          +Image sprite=Sprites/UI/Gift
      BtnNext : UI/Pieces/QuietButton anchor=bottom at=0,64 size=280,72
        Label
          +AutoTranslation key=Editor_next

// All of it but the close button becomes the shared picture. The first child of each group is its title.
SharePanel : UI/Pieces/Panel
  +SharePanel
  Imgbg anchor=stretch
    +Image fit=Cover
  Column at=290,0
    Logo : UI/Pieces/Icon at=0,268 size=460,160
      +Image sprite=Sprites/UI/Logo
    Objhome
      Tagline : UI/Pieces/Text/Title at=0,108 size=480,136
        +AutoTranslation key=share_tagline
    Objwin
      Title : UI/Pieces/Text/Title at=0,108 size=480,136
    Objgame
      Title : UI/Pieces/Text/Title at=0,108 size=480,136
    Objdiy
      Title : UI/Pieces/Text/Title at=0,108 size=480,136
    Card at=0,-156 size=320,364
      +Image sprite=Sprites/UI/Card
      Paper anchor=top at=0,-160 size=288,288
        +Image sprite=Sprites/UI/Solid
        RawImageQRCode size=256,256
          +RawImage
      Caption : UI/Pieces/Text/Body anchor=bottom at=0,40 size=280,36
        +Text size=24
        +AutoTranslation key=share_scan
  BtnClose : UI/Pieces/CloseButton at=-60,-60

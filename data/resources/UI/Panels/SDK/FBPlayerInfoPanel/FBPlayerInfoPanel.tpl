// The player's Facebook card: the photo large and small, the name, the best score and the place among friends.
FBPlayerInfoPanel : UI/Pieces/Panel
  +FBPlayerInfoPanel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=640,460
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon size=460,96
      Title
        +AutoTranslation key=FB_info_title
    CloseButton : UI/Pieces/CloseButton
    Photo at=-170,30 size=200,200
      +Image sprite=Sprites/Social/PhotoFrame
      HighQualityIcon anchor=stretch margin=14,14,14,14
        +RawImage
        +FBPhotoView photoWidth=200 photoHeight=200
    NameLabel : UI/Pieces/Text/Title at=100,110 size=320,60
    ScoreCaption : UI/Pieces/Text/Note at=30,40 size=160,40
      +AutoTranslation key=FB_best
    ScoreLabel : UI/Pieces/Text/Body at=30,0 size=160,50
      +Text size=40
    RankCaption : UI/Pieces/Text/Note at=190,40 size=160,40
      +AutoTranslation key=FB_rank
    RankLabel : UI/Pieces/Text/Body at=190,0 size=160,50
      +Text size=40
    Small at=100,-110 size=80,80
      +Image sprite=Sprites/Social/PhotoFrame
      LowQualityIcon anchor=stretch margin=8,8,8,8
        +RawImage
        +FBPhotoView photoWidth=50 photoHeight=50

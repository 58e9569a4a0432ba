// One game of the maker in the list.
CrossExtensionRow size=680,120
  +UListItemView
  +CrossExtensionView
  Plate anchor=stretch
    +Image sprite=Sprites/UI/Card
  IconImage at=-270,0 size=96,96
    +RawImage
    +NetImageView
  NameLabel : UI/Pieces/Text/Body at=-40,24 size=340,44
    +Text size=30 align=Left
  DescLabel : UI/Pieces/Text/Note at=-40,-22 size=340,50
    +Text align=Left
  DownloadButton : UI/Pieces/Button at=230,0 size=170,80
    Label
      +AutoTranslation key=Cross_get

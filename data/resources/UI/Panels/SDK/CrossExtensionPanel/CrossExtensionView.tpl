// A card that picks another game of the maker by itself and shows its preview.
CrossExtensionView size=420,360
  +CrossExtensionView autoShow=true
  Card anchor=stretch
    +Image sprite=Sprites/UI/Card
  PreviewImage anchor=top at=0,-20 size=380,200
    +RawImage
    +NetImageView
  IconImage at=-150,-20 size=80,80
    +RawImage
    +NetImageView
  NameLabel : UI/Pieces/Text/Body at=40,0 size=260,44
    +Text size=30
  DescLabel : UI/Pieces/Text/Note at=40,-40 size=260,44
  DownloadButton : UI/Pieces/Button anchor=bottom at=0,52 size=200,80
    Label
      +AutoTranslation key=Cross_get

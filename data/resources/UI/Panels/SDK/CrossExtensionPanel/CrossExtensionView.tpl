// A card that picks another game of the maker by itself and shows its preview.
CrossExtensionView size=420,400
  +CrossExtensionView autoShow=true
  Card anchor=stretch
    +Image sprite=Sprites/UI/Card
  PreviewImage at=0,78 size=380,196
    +RawImage
    +NetImageView
  IconImage at=-150,-64 size=72,72
    +RawImage
    +NetImageView
  NameLabel : UI/Pieces/Text/Body at=40,-46 size=260,44
    +Text size=30
  DescLabel : UI/Pieces/Text/Note at=40,-86 size=260,40
  DownloadButton : UI/Pieces/Button anchor=bottom at=0,50 size=200,80
    Label
      +AutoTranslation key=Cross_get

// One friend on the leaderboard: the place, or a crown on the podium, the photo, the name and the best score.
FBRankCell size=640,84
  +FBRankCell firstColor=#ffffff scenedColor=#f6e6c8 crownImage=[Sprites/Social/CrownGold Sprites/Social/CrownSilver Sprites/Social/CrownBronze]
  SelfBackGround anchor=stretch
    +Image sprite=Sprites/UI/Card
  RankIcon at=-270,6 size=56,56
    +Image fit=Contain raycastTarget=false
  RankNum : UI/Pieces/Text/Body at=-270,-28 size=90,28
    +Text size=20
  IconFrame at=-180,2 size=68,68
    +Image sprite=Sprites/Social/PhotoFrame
    Icon anchor=stretch margin=6,6,6,6
      +RawImage
      +FBPhotoView photoWidth=64 photoHeight=64
  NameLabel : UI/Pieces/Text/Body at=0,2 size=260,56
  MaxScore : UI/Pieces/Text/Title at=220,2 size=160,56
    +Text size=36

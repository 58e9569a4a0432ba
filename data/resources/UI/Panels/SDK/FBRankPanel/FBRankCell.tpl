// One friend on the leaderboard: the place, or a crown on the podium, the photo, the name and the best score.
FBRankCell size=640,96
  +FBRankCell firstColor=#fff6e4 scenedColor=#f5e3c3 crownImage=[Sprites/Social/CrownGold Sprites/Social/CrownSilver Sprites/Social/CrownBronze]
  SelfBackGround anchor=stretch
    +Image sprite=Sprites/UI/Plate
  RankIcon at=-270,0 size=64,64
    +Image fit=Contain raycastTarget=false
  RankNum : UI/Pieces/Text/Body at=-270,-34 size=90,30
    +Text size=20
  IconFrame at=-180,0 size=72,72
    +Image sprite=Sprites/Social/PhotoFrame
    Icon anchor=stretch margin=6,6,6,6
      +RawImage
      +FBPhotoView photoWidth=64 photoHeight=64
  NameLabel : UI/Pieces/Text/Body at=0,0 size=260,60
  MaxScore : UI/Pieces/Text/Title at=220,0 size=160,60
    +Text size=36

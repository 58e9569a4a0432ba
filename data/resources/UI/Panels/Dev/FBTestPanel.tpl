// A developer's panel for trying the Facebook layer out: six buttons and the player's photo.
FBTestPanel : UI/Pieces/Panel
  +FBTestPanel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame size=760,560
    Ribbon : UI/Pieces/Ribbon size=460,96
      Title
        +Text text="Facebook"
    Photo at=-230,40 size=180,180
      +Image sprite=Sprites/Social/PhotoFrame
      UserIcon anchor=stretch margin=12,12,12,12
        +RawImage
        +NetImageView
    LoginButton : UI/Pieces/Button at=20,120 size=210,80
      Label
        +Text text="Log in"
    OpenInvitePanelButton : UI/Pieces/Button at=250,120 size=210,80
      Label
        +Text text="Invite"
    OpenSharePanelButton : UI/Pieces/Button at=20,20 size=210,80
      Label
        +Text text="Share"
    OpenRankPanelButton : UI/Pieces/Button at=250,20 size=210,80
      Label
        +Text text="Rank"
    OpenScoreTestButton : UI/Pieces/Button at=20,-80 size=210,80
      Label
        +Text text="Score"
    LikeButton : UI/Pieces/Button at=250,-80 size=210,80
      Label
        +Text text="Like"

// The friends who play, best first: a row each, the podium crowned. The button logs in for publishing.
FBRankPanel : UI/Pieces/Panel
  +FBRankPanel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=720,620
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon size=460,96
      Title
        +AutoTranslation key=FB_rank_title
    CloseButton : UI/Pieces/CloseButton
    ListView anchor=stretch margin=40,96,40,124
      +ScrollView horizontal=false
      +USimpleListView itemPrefab=UI/Panels/SDK/FBRankPanel/FBRankCell spacing=0,6
      +Mask
    LoginButton : UI/Pieces/Button anchor=bottom at=0,64 size=300,88
      +Image sprite=Sprites/UI/ButtonBlue
      Label
        +AutoTranslation key=FB_login

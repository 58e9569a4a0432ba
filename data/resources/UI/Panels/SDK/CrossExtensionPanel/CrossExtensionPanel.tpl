// The maker's games, a row each: icon, name, a line about it, and the way to get it.
CrossExtensionPanel : UI/Pieces/Panel
  +CrossExtensionPanel
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=760,600
    +Animator animations=Animations/Idle play=pop loop=false
    Ribbon : UI/Pieces/Ribbon size=460,96
      Title
        +AutoTranslation key=Cross_title
    BtnClose : UI/Pieces/CloseButton
    ListView anchor=stretch margin=40,100,40,40
      +ScrollView horizontal=false
      +USimpleListView itemPrefab=UI/Panels/SDK/CrossExtensionPanel/CrossExtensionRow spacing=0,10
      +Mask

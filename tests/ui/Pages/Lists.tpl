// Recycling lists and grids: a column that snaps to whole rows, a grid, a strip of cells of varying width, and a pager.
Lists : Pages/Page
  +ShowcaseLists column=Column grid=Grid strip=Strip pager=Pager tapped=Tapped
  Title
    +Text text="Lists"
  Note
    +Text text="Drag the column, the grid, the strip and the pager; tap a cell to hear its row."
  Tapped : UI/Pieces/Text/Body anchor=top at=0,-114 size=700,40
    +Text text="No cell tapped yet." color=#d9541e
  ColumnWell anchor=top-left at=180,-400 size=324,500
    +Image sprite=Sprites/UI/Well
  Column anchor=top-left at=180,-400 size=300,480
    +ScrollView
    +ShowcaseListView itemPrefab=UI/Showcase/ListRow spacing=0,8 isAutoAdjustPosition=true
    +Mask
  GridWell anchor=top-left at=576,-305 size=436,310
    +Image sprite=Sprites/UI/Well
  Grid anchor=top-left at=576,-305 size=416,290
    +ScrollView
    +ShowcaseGridView itemPrefab=UI/Showcase/GridTile spacing=8,8
    +Mask
  Pager : UI/Pieces/Pager anchor=top-left at=950,-305 size=280,290
    Content
      Page1 size=280,290
        +Image sprite=Sprites/UI/ButtonBlue
        Label : UI/Pieces/Text/Title anchor=stretch margin=20,20,20,40
          +Text text="Page 1"
      Page2 size=280,290
        +Image sprite=Sprites/UI/ButtonGreen
        Label : UI/Pieces/Text/Title anchor=stretch margin=20,20,20,40
          +Text text="Page 2"
      Page3 size=280,290
        +Image sprite=Sprites/UI/ButtonPurple
        Label : UI/Pieces/Text/Title anchor=stretch margin=20,20,20,40
          +Text text="Page 3"
      Page4 size=280,290
        +Image sprite=Sprites/UI/ButtonRed
        Label : UI/Pieces/Text/Title anchor=stretch margin=20,20,20,40
          +Text text="Page 4"
  StripWell anchor=top-left at=750,-560 size=652,104
    +Image sprite=Sprites/UI/Well
  Strip anchor=top-left at=750,-560 size=632,88
    +ScrollView
    +ShowcaseStripView itemPrefab=UI/Showcase/StripCell spacing=8,0 layout=Horizontal
    +Mask
  Hint : UI/Pieces/Text/Note anchor=top-left at=750,-650 size=652,30
    +Text text="The column snaps to a whole row when a drag ends; the strip's cells are 120, 180 and 240 wide."

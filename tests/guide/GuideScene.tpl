// The guide's test scene, over whatever the game shows:
//   build/brindlecote --scene tests/guide/GuideScene.tpl
// A tab on the left shows a page, and each page puts up one of the guide's panels or masks over the real game: the
// hand and the spotlights point at the level select's buttons.
GuideScene
  +ShowcaseTabs firstPage=Hand tabs=Side/Tabs pages=Pages
  Pages anchor=stretch
    Hand anchor=stretch
      +GuideShowcasePage show=Hand target=BtnLevel
    Holes anchor=stretch
      +GuideShowcasePage show=Holes
      HoleSquare anchor=0.17,0.5,0.585,1
        Backing anchor=stretch margin=8
          +Image sprite=Sprites/UI/Plate
        HoleSquareTarget : UI/Pieces/Icon at=0,10 size=220,100
          +Image sprite=Sprites/UI/ButtonYellow
          Label : UI/Pieces/Text/Label anchor=stretch margin=12,6,12,18
            +Text text="Square" size=30
        Dim anchor=stretch
          +RawImage color=#000000b3
          +GuideHighlightMask rawImage=. shape=Square target=HoleSquareTarget radiumRadio=0.6
        Caption : UI/Pieces/Text/Label anchor=bottom at=0,26 size=500,40
          +Text text="Square" size=26
      HoleCircle anchor=0.585,0.5,1,1
        Backing anchor=stretch margin=8
          +Image sprite=Sprites/UI/Plate
        HoleCircleTarget : UI/Pieces/Icon at=0,10 size=220,100
          +Image sprite=Sprites/UI/ButtonYellow
          Label : UI/Pieces/Text/Label anchor=stretch margin=12,6,12,18
            +Text text="Circle" size=30
        Dim anchor=stretch
          +RawImage color=#000000b3
          +GuideHighlightMask rawImage=. shape=Circle target=HoleCircleTarget radiumRadio=0.6
        Caption : UI/Pieces/Text/Label anchor=bottom at=0,26 size=500,40
          +Text text="Circle" size=26
      HoleRounded anchor=0.17,0,0.585,0.5
        Backing anchor=stretch margin=8
          +Image sprite=Sprites/UI/Plate
        HoleRoundedTarget : UI/Pieces/Icon at=0,10 size=220,100
          +Image sprite=Sprites/UI/ButtonYellow
          Label : UI/Pieces/Text/Label anchor=stretch margin=12,6,12,18
            +Text text="Rounded" size=30
        Dim anchor=stretch
          +RawImage color=#000000b3
          +GuideHighlightMask rawImage=. shape=CircleSquare target=HoleRoundedTarget radiumRadio=0.6
        Caption : UI/Pieces/Text/Label anchor=bottom at=0,26 size=500,40
          +Text text="Rounded" size=26
      HoleClipped anchor=0.585,0,1,0.5
        Backing anchor=stretch margin=8
          +Image sprite=Sprites/UI/Plate
        List anchor=stretch margin=60,50,60,70
          +Image sprite=Sprites/UI/Well
          +ScrollView
          +Mask
          Content anchor=top pivot=top size=300,400
            HoleClippedTarget : UI/Pieces/Icon anchor=top at=0,-10 size=220,100
              +Image sprite=Sprites/UI/ButtonYellow
              Label : UI/Pieces/Text/Label anchor=stretch margin=12,6,12,18
                +Text text="In a list" size=30
        Dim anchor=stretch
          +RawImage color=#000000b3
          +GuideHighlightMask rawImage=. shape=Square target=HoleClippedTarget radiumRadio=0.6
        Caption : UI/Pieces/Text/Label anchor=bottom at=0,26 size=500,40
          +Text text="Square, clipped by its list" size=26
    Spotlight anchor=stretch
      +GuideShowcasePage show=Spotlight target=BtnLevel
      Dark anchor=stretch
        +Image color=#120a10
        +CircleShaderControl radius=0
    TwoSpotlights anchor=stretch
      +GuideShowcasePage show=TwoSpotlights target=BtnHome second=BtnSetting
      Dark anchor=stretch
        +Image color=#120a10
        +CircleShaderControl radius=0
    BoardDim anchor=stretch
      +GuideShowcasePage show=BoardDim
    Tips anchor=stretch
      +GuideShowcasePage show=Tips
    Words anchor=stretch
      +GuideShowcasePage show=Words
    Skip anchor=stretch
      +GuideShowcasePage show=Skip
  Side anchor=stretch-left pivot=left size=232,0
    +Image sprite=Sprites/UI/Plate
    Tabs anchor=stretch margin=8,10,8,10
      +ColumnLayout spacing=4
      TabHand : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Hand"
        On/Label
          +Text text="Hand"
      TabHoles : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Holes"
        On/Label
          +Text text="Holes"
      TabSpotlight : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Spotlight"
        On/Label
          +Text text="Spotlight"
      TabTwoSpotlights : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Two spots"
        On/Label
          +Text text="Two spots"
      TabBoardDim : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Board dim"
        On/Label
          +Text text="Board dim"
      TabTips : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Tips"
        On/Label
          +Text text="Tips"
      TabWords : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Words"
        On/Label
          +Text text="Words"
      TabSkip : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Skip"
        On/Label
          +Text text="Skip"

// The test scene of the framework's parts that no screen of the game uses, over whatever the game shows:
//   build/brindlecote --scene tests/ui/Showcase.tpl
// A tab on the left shows its page; each page is a file of its own under Pages/.
Showcase
  +ShowcaseTabs firstPage=Lists
  Side anchor=stretch-left pivot=left size=232,0
    +Image sprite=Sprites/UI/Plate
    Tabs anchor=stretch margin=8,10,8,10
      +ColumnLayout spacing=4
      TabTransitions : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Transitions"
        On/Label
          +Text text="Transitions"
      TabMenus : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Menus"
        On/Label
          +Text text="Menus"
      TabLists : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Lists"
        On/Label
          +Text text="Lists"
      TabLayout : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Layout"
        On/Label
          +Text text="Layout"
      TabWorldUI : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="World UI"
        On/Label
          +Text text="World UI"
      TabSprites : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Sprites"
        On/Label
          +Text text="Sprites"
      TabTweens : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Tweens"
        On/Label
          +Text text="Tweens"
      TabAnimations : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Animations"
        On/Label
          +Text text="Animations"
      TabEffects : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Effects"
        On/Label
          +Text text="Effects"
      TabBound : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Bound"
        On/Label
          +Text text="Bound"
      TabColours : UI/Pieces/Tab size=216,60
        Off/Label
          +Text text="Colours"
        On/Label
          +Text text="Colours"
  Pages anchor=stretch margin=232,0,0,0
    Transitions : Pages/Transitions
    Menus : Pages/Menus
    Lists : Pages/Lists
    Layout : Pages/Layout
    WorldUI : Pages/WorldUI
    Sprites : Pages/Sprites
    Tweens : Pages/Tweens
    Animations : Pages/Animations
    Effects : Pages/Effects
    Bound : Pages/Bound
    Colours : Pages/Colours

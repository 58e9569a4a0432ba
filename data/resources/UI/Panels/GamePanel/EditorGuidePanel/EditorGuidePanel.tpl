// Four pages on how to build, publish and share a level.
EditorGuidePanel : UI/Pieces/Dialog
  +EditorGuidePanel m_PageView=Frame/Pager m_Content=Frame/Pager/Content m_TransDotGroup=Frame/Dots
    m_BtnClose=Frame/BtnClose m_ObjGuide1=Content/Guide1 m_ObjGuide2=Content/Guide2 m_ObjGuide3=Content/Guide3
    m_ObjGuide4=Content/Guide4
  Frame size=900,600
    Ribbon size=520,96
      Title
        +AutoTranslation key=Editor_guide_title
    Pager : UI/Pieces/Pager at=0,10 size=700,420
      Content
        Guide1 size=700,420
          Page anchor=stretch
            Picture : UI/Pieces/Icon at=0,50 size=604,300
              +Image sprite=Sprites/Mascot/Guide1
            Text : UI/Pieces/Text/Body anchor=bottom at=0,40 size=660,80
              +AutoTranslation key=Editor_guide1
        Guide2 size=700,420
          Page anchor=stretch
            Picture : UI/Pieces/Icon at=0,50 size=604,300
              +Image sprite=Sprites/Mascot/Guide2
            Text : UI/Pieces/Text/Body anchor=bottom at=0,40 size=660,80
              +AutoTranslation key=Editor_guide2
        Guide3 size=700,420
          Page anchor=stretch
            Picture : UI/Pieces/Icon at=0,50 size=604,300
              +Image sprite=Sprites/Mascot/Guide3
            Text : UI/Pieces/Text/Body anchor=bottom at=0,40 size=660,80
              +AutoTranslation key=Editor_guide3
        Guide4 size=700,420
          Page anchor=stretch
            Picture : UI/Pieces/Icon at=0,50 size=604,300
              +Image sprite=Sprites/Mascot/Guide4
            Text : UI/Pieces/Text/Body anchor=bottom at=0,40 size=660,80
              +AutoTranslation key=Editor_guide4
    BtnLeft : UI/Pieces/RoundButton anchor=left at=-10,10
      Icon
        +Image sprite=Sprites/Icons/Left
    BtnRight : UI/Pieces/RoundButton anchor=right at=10,10
      Icon
        +Image sprite=Sprites/Icons/Right
    Dots : UI/Pieces/PageDots anchor=bottom at=0,52 size=200,24
      Dot*4 : UI/Pieces/PageDot

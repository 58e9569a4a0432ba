// Pop-up menus: a menu whose sub-buttons the code labels, a custom menu of icons that slides to the right, and an
// action that moves two trays between their places.
Menus : Pages/Page
  +ShowcaseMenus menu=LabelledMenu chosen=Chosen
  Title
    +Text text="Menus"
  Note
    +Text text="Each control button expands its menu and collapses it again; a quick second tap turns the slide back."
  Chosen : UI/Pieces/Text/Body anchor=top at=0,-114 size=700,40
    +Text text="Nothing chosen yet." color=#d9541e
  LabelledMenu anchor=bottom-left at=200,120
    +PopupMenu contextRoot=Context controllerButton=MenuButton dirImage=MenuButton/Arrow animSpeed=400
    Context
      Sub*5 size=220,64
        +Image sprite=Sprites/UI/ButtonCream
        +SoundButton clickSound=btn_sound_normal
        Text : UI/Pieces/Text/Body anchor=stretch margin=16,6,16,14
    MenuButton size=220,88
      +Image sprite=Sprites/UI/ButtonBlue
      +SoundButton clickSound=btn_sound_normal
      Text : UI/Pieces/Text/Label anchor=stretch margin=20,8,70,20
      Arrow anchor=right at=-40,6 size=44,44
        +Image sprite=Sprites/Icons/Next raycastTarget=false
  IconMenu anchor=bottom-left at=420,120
    +CustomPopopMeau direction=1,0,0 contextRoot=Icons controllerButton=IconsButton animSpeed=400
    Icons
      Sound size=96,96
        +Image sprite=Sprites/UI/RoundGreen
        +SoundButton clickSound=btn_sound_normal
        Icon size=60,60 at=0,4
          +Image sprite=Sprites/Icons/Sound raycastTarget=false
      Music size=96,96
        +Image sprite=Sprites/UI/RoundGreen
        +SoundButton clickSound=btn_sound_normal
        Icon size=60,60 at=0,4
          +Image sprite=Sprites/Icons/Music raycastTarget=false
      Language size=96,96
        +Image sprite=Sprites/UI/RoundGreen
        +SoundButton clickSound=btn_sound_normal
        Icon size=60,60 at=0,4
          +Image sprite=Sprites/Icons/Language raycastTarget=false
    IconsButton size=96,96
      +Image sprite=Sprites/UI/RoundBlue
      +SoundButton clickSound=btn_sound_normal
      Icon size=60,60 at=0,4
        +Image sprite=Sprites/Icons/Settings raycastTarget=false
  Trays anchor=top-right at=-240,-200
    +PopupAction controlButton=TraysButton
      popItemArray=[{startPos=0,-70,0 endPos=0,-170,0 contextRoot=Upper dirImage=TraysButton/Arrow}
                    {startPos=0,-230,0 endPos=0,-290,0 contextRoot=Lower animSpeed=100}]
    Upper size=360,140
      +Image sprite=Sprites/UI/Card
      Label : UI/Pieces/Text/Body anchor=stretch margin=20,10,20,20
        +Text text="The upper tray"
    Lower size=360,140
      +Image sprite=Sprites/UI/CardOn
      Label : UI/Pieces/Text/Body anchor=stretch margin=20,10,20,20
        +Text text="The lower tray, at its own speed"
    TraysButton at=0,60 size=220,88
      +Image sprite=Sprites/UI/ButtonPurple
      +SoundButton clickSound=btn_sound_normal
      Label : UI/Pieces/Text/Label anchor=stretch margin=20,8,70,20
        +Text text="Trays"
      Arrow anchor=right at=-40,6 size=44,44
        +Image sprite=Sprites/Icons/Next raycastTarget=false

// Panel chains, transitions and small panels. The page leaves the screen clear, for the panels below it to be seen.
Transitions anchor=stretch
  +ShowcaseTransitions btnChain=Bar/BtnChain btnCloseTop=Bar/BtnCloseTop btnFade=Bar/BtnFade
    btnTransition=Bar/BtnTransition btnClip=Bar/BtnClip state=Bar/State spotlit=Star
  Star anchor=top-right at=-140,-150 size=88,88              // What the spotlight lights.
    +Image sprite=Sprites/UI/StarOn raycastTarget=false
  Bar anchor=stretch-bottom pivot=bottom size=0,200
    +Image sprite=Sprites/UI/Plate
    Title : UI/Pieces/Text/Title anchor=top at=0,-30 size=900,48
      +Text text="Transitions"
    State : UI/Pieces/Text/Light anchor=top at=0,-72 size=1000,32
      +Text size=24
    BtnChain : UI/Pieces/Button anchor=bottom-left at=120,60 size=200,80
      Label
        +Text text="Chain"
    BtnCloseTop : UI/Pieces/Button anchor=bottom-left at=330,60 size=200,80
      +Image sprite=Sprites/UI/ButtonRed
      Label
        +Text text="Close top"
    BtnFade : UI/Pieces/Button anchor=bottom-left at=540,60 size=200,80
      +Image sprite=Sprites/UI/ButtonBlue
      Label
        +Text text="Fade"
    BtnTransition : UI/Pieces/Button anchor=bottom-left at=750,60 size=200,80
      +Image sprite=Sprites/UI/ButtonBlue
      Label
        +Text text="Transition"
    BtnClip : UI/Pieces/Button anchor=bottom-left at=960,60 size=200,80
      +Image sprite=Sprites/UI/ButtonPurple
      Label
        +Text text="Spotlight"

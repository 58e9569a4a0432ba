// The loading screen takes over from it with the logo in the same place.
LogoPanel : UI/Pieces/Panel
  +LogoPanel
  Bg : UI/Pieces/Backdrop
  Logo : UI/Pieces/Icon at=0,90
    +Image sprite=Sprites/UI/Logo

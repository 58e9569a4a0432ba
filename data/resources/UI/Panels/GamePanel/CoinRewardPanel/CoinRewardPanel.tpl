// The coin box that design time earns: a handful of coins, or five times as many for a video.
CoinRewardPanel : UI/Pieces/Dialog
  +CoinRewardPanel
  Frame size=680,500
    Ribbon/Title
      +AutoTranslation key=Editor_coinbox_title
    BtnClose active=false
    Rays : UI/Pieces/Rays at=0,70 size=360,360
    Box : UI/Pieces/Icon at=0,70 size=200,200
      +Image sprite=Sprites/UI/CoinBoxOpen
      +Animator animations=Animations/Idle play=pulse
    Message : UI/Pieces/Text/Body at=0,-64 size=580,60
      +AutoTranslation key=Editor_coinbox_text
    BtnGet : UI/Pieces/CoinButton anchor=bottom at=-150,84 size=260,88
      Label
        +Text text=100
    BtnAd : UI/Pieces/VideoButton anchor=bottom at=150,84 size=260,88
      Label
        +Text text=500

// Coins are short: a video pays for this one action instead.
CoinTipPanel : UI/Pieces/Dialog
  +CoinTipPanel
  Frame size=620,420
    Ribbon/Title
      +AutoTranslation key=Editor_cointip_title
    Coins : UI/Pieces/Icon at=-190,40 size=128,104
      +Image sprite=Sprites/UI/CoinsSmall
    Message : UI/Pieces/Text/Body at=70,40 size=360,140
      +Text size=30
      +AutoTranslation key=Editor_cointip_text
    Btnbtn_next : UI/Pieces/VideoButton anchor=bottom at=0,88 size=300,88
      Label
        +AutoTranslation key=Editor_cointip_watch

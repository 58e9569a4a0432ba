TipUnlockAd : UI/Pieces/RoundButton size=52,52 active=false
  +TipUnlockAd
  +Image sprite=Sprites/UI/RoundPurple
  Icon
    +Image sprite=Sprites/Icons/Video

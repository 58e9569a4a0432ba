// Three switches across the top; the language and the name in rows below; the way out, and the privacy policy at the
// foot.
SettingPanel : UI/Pieces/Panel
  +SettingPanel
  Bg : UI/Pieces/Backdrop
  Dim : UI/Pieces/Dim
  Frame : UI/Pieces/Frame at=0,-12 size=700,640
    Ribbon : UI/Pieces/Ribbon
      Title
        +AutoTranslation key=Setting_title
    BtnClose : UI/Pieces/CloseButton
    Switches at=0,160 size=560,170
      BtnSound : UI/Panels/GamePanel/SettingPanel/SwitchButton at=-190,20
        On/Icon
          +Image sprite=Sprites/Icons/Sound
        Off/Icon
          +Image sprite=Sprites/Icons/SoundOff
        Name
          +AutoTranslation key=Setting_sound
      BtnMusic : UI/Panels/GamePanel/SettingPanel/SwitchButton at=0,20
        On/Icon
          +Image sprite=Sprites/Icons/Music
        Off/Icon
          +Image sprite=Sprites/Icons/MusicOff
        Name
          +AutoTranslation key=Setting_music
      BtnBuzz : UI/Panels/GamePanel/SettingPanel/SwitchButton at=190,20
        On/Icon
          +Image sprite=Sprites/Icons/Vibration
        Off/Icon
          +Image sprite=Sprites/Icons/VibrationOff
        Name
          +AutoTranslation key=Setting_buzz
    BtnLan : UI/Pieces/IconLabelButton at=0,-10 size=480,84
      +Image sprite=Sprites/UI/ButtonBlue
      Icon
        +Image sprite=Sprites/Icons/Language
      Label
        +AutoTranslation key=Setting_language
    Name at=0,-100 size=480,64
      Icon : UI/Pieces/Icon anchor=left at=28,0 size=52,52
        +Image sprite=Sprites/Icons/User
      InputName : UI/Pieces/Field anchor=stretch margin=68,0,0,0
        +InputField maxLength=20
        Placeholder
          +AutoTranslation key=Setting_name
    BtnPrivacyPolicy : UI/Pieces/Pressable at=0,-272 size=300,48
      Icon : UI/Pieces/Icon anchor=left at=24,0 size=36,36
        +Image sprite=Sprites/Icons/Shield
      Label : UI/Pieces/Text/Note anchor=stretch margin=48,4,8,4
        +Text size=24
        +AutoTranslation key=Setting_privacy
    BtnBack : UI/Pieces/IconLabelButton at=0,-188 size=360,88 active=false
      +Image sprite=Sprites/UI/ButtonRed
      Icon
        +Image sprite=Sprites/Icons/Home
      Label
        +AutoTranslation key=Setting_back

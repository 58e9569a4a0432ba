// A bit of everything that the platform can show.
Gallery
  Camera tag=MainCamera
    +Camera
  Background
    +SpriteRenderer sprite=Textures/010001_big order=-10
  Board at=-6.2,-3.3
    +TileMap cellSize=0.46
    Apple at=1.15,1.61
      +SpriteRenderer sprite=Sprites/Board/apple order=1
    Gear at=2.53,1.15 rotation=20
      +SpriteRenderer sprite=Sprites/Board/gear order=1
    Tail at=3.45,1.15
      +SpriteRenderer sprite=SkinAtlas/000001/tail order=1 cell=0.46
    Body at=3.91,1.15
      +SpriteRenderer sprite=SkinAtlas/000001/body order=1 cell=0.46
    Neck at=4.37,1.15
      +SpriteRenderer sprite=SkinAtlas/000001/body order=1 cell=0.46
    Head at=4.83,1.15
      +SpriteRenderer sprite=SkinAtlas/000001/head_idle order=2
    Fountain at=5.75,1.4
      +ParticleSystem sprite=[Sprites/Fx/star Sprites/Fx/confetti] order=3 loop=true rate=30 lifetime=0.8,1.1
        colors=[#ffd23f #ff8fa8 #6cc5f5] angle=70,110 speed=2.5,3.5 gravity=5 spin=-200,200 size=0.4,0.7
        alphaOverLife=[1 1 0]
  Interface layer=5
    UICamera
      +Camera layers=[5] depth=1
    Canvas
      +Canvas camera=UICamera
      +CanvasScaler
      Panel anchor=stretch
        +Canvas order=10
        +Raycaster
        Title anchor=top-left at=330,-70 size=560,96
          +Image sprite=Sprites/UI/Ribbon
          Label anchor=stretch margin=56,6,56,24
            +Text text="The Gallery 0123" size=40 outline=3 outlineColor=#4a2c3a shadow=0,-3
        BtnCount anchor=top-left at=190,-190 size=280,88
          +Image sprite=Sprites/UI/ButtonGreen
          +Button
          Label anchor=stretch margin=20,8,20,20
            +Text text=0 size=34 outline=2.5 outlineColor=#4a2c3a
        Tilted anchor=top-left at=490,-190 size=240,88 rotation=12
          +Image sprite=Sprites/UI/ButtonBlue
          Label anchor=stretch margin=20,8,20,20
            +Text text="Geschwindigkeitsstufe" size=34 outline=2.5 outlineColor=#4a2c3a
        InputName anchor=top-left at=260,-290 size=420,64
          +Image sprite=Sprites/UI/Field
          +InputField maxLength=20
          Placeholder anchor=stretch margin=20,8,20,8
            +Text text="Your name" align=Left color=#8a6a5c
          Label anchor=stretch margin=20,8,20,8
            +Text align=Left color=#4a2c3a
        Dial anchor=top-left at=550,-300 size=80,80
          +Image sprite=Sprites/UI/Coin fillAmount=0.7 fillFrom=Clockwise
        Sheet anchor=right at=-300,0 size=560,710
          +Image sprite=Sprites/UI/Dialog
          List anchor=stretch margin=30,26,30,36
            +ScrollView
            +Mask
            Content anchor=top pivot=top size=500,1000
              +ColumnLayout spacing=6 align=Top
              English size=490,66
                +Text color=#4a2c3a text="Eat the apples, push the stones and find your way to the exit!"
              Arabic size=490,76
                +Text color=#4a2c3a text="كُل التفاح وادفع الحجارة ثم اعثر على طريقك إلى المخرج في المستوى 12!"
              Thai size=490,76
                +Text color=#4a2c3a text="กินแอปเปิลผลักก้อนหินแล้วหาทางไปยังทางออกให้ได้ก่อนที่งูจะตกลงไป"
              Japanese size=490,66
                +Text color=#4a2c3a text="リンゴを食べて、石を押して、出口までの道を見つけよう！"
              Russian size=490,66
                +Text color=#4a2c3a text="Ешьте яблоки, толкайте камни и найдите путь к выходу!"
              Vietnamese size=490,66
                +Text color=#4a2c3a text="Ăn táo, đẩy đá và tìm đường đến lối ra của màn chơi! Çıkışı İğne"
              Korean size=490,66
                +Text color=#4a2c3a text="사과를 먹고 돌을 밀어서 출구로 가는 길을 찾으세요!"
              Hindi size=490,76
                +Text color=#4a2c3a text="सेब खाओ, पत्थर धकेलो और बाहर निकलने का रास्ता खोजो!"
              Outlined size=490,50
                +Text outline=3 outlineColor=#4a2c3a size=32 text="المستوى ด่าน 关卡 Level"
              Mascot
                +Image sprite=Sprites/Mascot/SnakeCheer

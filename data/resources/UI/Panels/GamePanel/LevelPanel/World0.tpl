World0 : UI/Panels/GamePanel/LevelPanel/World
  Ground
    +Image color=#9bdb68
  Sky
    +Image color=#7fcdf6
  Scenery
    +Scenery ground=[
      {sprite=Sprites/Map/Orchard/Horizon at=[350,630] every=700}
      {sprite=Sprites/Map/Orchard/Patch at=[168,430 656,416 1087,219 1531,454 1900,313 2357,228 2697,337]}
      {sprite=Sprites/Map/Orchard/Patch at=[3208,360 3554,319 3948,412 4440,115 4765,396 5236,360 5699,330]}
      {sprite=Sprites/Map/Orchard/Patch at=[6065,319 6481,144 6919,353 7290,302]}
      {sprite=Sprites/Map/Orchard/Foreground at=[350,36] every=700}
      {sprite=Sprites/Map/Orchard/Road at=[700,290] every=1400}
      ] props=[
      {sprite=Sprites/Map/Orchard/AppleTree at=[130,509 390,539 572,545 722,553 1157,519 1351,512 1591,428]}
      {sprite=Sprites/Map/Orchard/AppleTree at=[1865,533 2070,538 3029,528 3121,366 3452,118 3625,556 3790,492]}
      {sprite=Sprites/Map/Orchard/AppleTree at=[3949,469 4213,460 4552,480 4741,554 4828,545 5327,500 5460,146]}
      {sprite=Sprites/Map/Orchard/AppleTree at=[5857,338 6061,551 6282,169 6512,364 6644,554 6858,122 7040,558]}
      {sprite=Sprites/Map/Orchard/AppleTree at=[7381,470]}
      {sprite=Sprites/Map/Orchard/BlossomTree at=[240,506 1275,466 1567,510 3369,176 4110,512 4805,229 5610,114]}
      {sprite=Sprites/Map/Orchard/BlossomTree at=[6202,151 7271,549]}
      {sprite=Sprites/Map/Orchard/Bush at=[86,151 1179,134 1277,141 1747,83 2260,73 2505,88 3095,79]}
      {sprite=Sprites/Map/Orchard/Bush at=[3336,516 3887,112 4442,309 4693,128 5126,270 5628,333 6056,92]}
      {sprite=Sprites/Map/Orchard/Bush at=[6440,68 6680,434 7059,99]}
      {sprite=Sprites/Map/Orchard/Cottage at=[651,149 2340,421 2636,512 4393,465 5876,507 6489,547]}
      {sprite=Sprites/Map/Orchard/Fence at=[945,83 1610,310 2932,82 3696,67 4571,68 6231,309 6992,163]}
      {sprite=Sprites/Map/Orchard/Flowers at=[28,480 375,436 802,62 948,275 1191,191 1546,68 1943,78]}
      {sprite=Sprites/Map/Orchard/Flowers at=[2172,509 2357,84 2816,342 3017,312 3219,474 3468,308 4102,411]}
      {sprite=Sprites/Map/Orchard/Flowers at=[4413,91 4712,65 5020,81 5338,100 5756,332 6226,501 6346,486]}
      {sprite=Sprites/Map/Orchard/Flowers at=[6727,80 6963,78 7255,64]}
      {sprite=Sprites/Map/Orchard/Pond at=[126,374 2705,127 4092,128 5556,432 7088,364]}
      {sprite=Sprites/Map/Orchard/Poplar at=[300,441 511,161 1198,480 1766,462 2107,117 2502,476 3041,453]}
      {sprite=Sprites/Map/Orchard/Poplar at=[3478,202 3808,384 4527,374 4809,169 5392,553 5735,558 6138,163]}
      {sprite=Sprites/Map/Orchard/Poplar at=[6798,160 7038,501]}
      {sprite=Sprites/Map/Orchard/Rock at=[119,86 1327,364 2529,146 3708,313 5174,66 5726,113 7271,289]}
      {sprite=Sprites/Map/Orchard/Sheep at=[627,281 1401,143 1989,180 2891,332 3638,410 4282,161 4884,91]}
      {sprite=Sprites/Map/Orchard/Sheep at=[5810,69 6023,440 7321,358]}
      {sprite=Sprites/Map/Orchard/Tuft at=[54,87 253,92 490,456 624,337 785,458 901,310 1073,468]}
      {sprite=Sprites/Map/Orchard/Tuft at=[1286,71 1441,418 1584,113 1820,72 1974,281 2037,98 2265,281]}
      {sprite=Sprites/Map/Orchard/Tuft at=[2421,88 2641,411 2745,55 2967,400 3056,271 3249,139 3466,475]}
      {sprite=Sprites/Map/Orchard/Tuft at=[3562,112 3809,98 3990,250 4086,374 4302,340 4517,283 4600,380]}
      {sprite=Sprites/Map/Orchard/Tuft at=[4831,367 4992,461 5116,58 5357,243 5447,58 5571,204 5761,394]}
      {sprite=Sprites/Map/Orchard/Tuft at=[5912,72 6174,66 6337,63 6515,279 6633,355 6874,375 6981,453]}
      {sprite=Sprites/Map/Orchard/Tuft at=[7172,494 7313,50]}
      {sprite=Sprites/Map/Orchard/Windmill at=[921,477 2835,499 5130,436 6835,517]}
      ]

  LevelItem1 : UI/Panels/GamePanel/LevelPanel/MapItem at=246,166
  LevelItem2 : UI/Panels/GamePanel/LevelPanel/MapItem at=408,202
  LevelItem3 : UI/Panels/GamePanel/LevelPanel/MapItem at=482,366
  LevelItem4 : UI/Panels/GamePanel/LevelPanel/MapItem at=644,424
  LevelItem5 : UI/Panels/GamePanel/LevelPanel/MapItem at=772,313
  LevelItem6 : UI/Panels/GamePanel/LevelPanel/MapItem at=870,168
  LevelItem7 : UI/Panels/GamePanel/LevelPanel/MapItem at=1030,211
  LevelItem8 : UI/Panels/GamePanel/LevelPanel/MapItem at=1152,342
  LevelItem9 : UI/Panels/GamePanel/LevelPanel/MapItem at=1311,270
  LevelItem10 : UI/Panels/GamePanel/LevelPanel/MapItem at=1490,253
  LevelItem11 : UI/Panels/GamePanel/LevelPanel/MapItem at=1646,166
  LevelItem12 : UI/Panels/GamePanel/LevelPanel/MapItem at=1808,202
  LevelItem13 : UI/Panels/GamePanel/LevelPanel/MapItem at=1882,366
  LevelItem14 : UI/Panels/GamePanel/LevelPanel/MapItem at=2044,424
  LevelItem15 : UI/Panels/GamePanel/LevelPanel/MapItem at=2172,313
  LevelItem16 : UI/Panels/GamePanel/LevelPanel/MapItem at=2270,168
  LevelItem17 : UI/Panels/GamePanel/LevelPanel/MapItem at=2430,211
  LevelItem18 : UI/Panels/GamePanel/LevelPanel/MapItem at=2552,342
  LevelItem19 : UI/Panels/GamePanel/LevelPanel/MapItem at=2711,270
  LevelItem20 : UI/Panels/GamePanel/LevelPanel/MapItem at=2890,253
  LevelItem21 : UI/Panels/GamePanel/LevelPanel/MapItem at=3046,166
  LevelItem22 : UI/Panels/GamePanel/LevelPanel/MapItem at=3208,202
  LevelItem23 : UI/Panels/GamePanel/LevelPanel/MapItem at=3282,366
  LevelItem24 : UI/Panels/GamePanel/LevelPanel/MapItem at=3444,424
  LevelItem25 : UI/Panels/GamePanel/LevelPanel/MapItem at=3572,313
  LevelItem26 : UI/Panels/GamePanel/LevelPanel/MapItem at=3670,168
  LevelItem27 : UI/Panels/GamePanel/LevelPanel/MapItem at=3830,211
  LevelItem28 : UI/Panels/GamePanel/LevelPanel/MapItem at=3952,342
  LevelItem29 : UI/Panels/GamePanel/LevelPanel/MapItem at=4111,270
  LevelItem30 : UI/Panels/GamePanel/LevelPanel/MapItem at=4290,253
  LevelItem31 : UI/Panels/GamePanel/LevelPanel/MapItem at=4446,166
  LevelItem32 : UI/Panels/GamePanel/LevelPanel/MapItem at=4608,202
  LevelItem33 : UI/Panels/GamePanel/LevelPanel/MapItem at=4682,366
  LevelItem34 : UI/Panels/GamePanel/LevelPanel/MapItem at=4844,424
  LevelItem35 : UI/Panels/GamePanel/LevelPanel/MapItem at=4972,313
  LevelItem36 : UI/Panels/GamePanel/LevelPanel/MapItem at=5070,168
  LevelItem37 : UI/Panels/GamePanel/LevelPanel/MapItem at=5230,211
  LevelItem38 : UI/Panels/GamePanel/LevelPanel/MapItem at=5352,342
  LevelItem39 : UI/Panels/GamePanel/LevelPanel/MapItem at=5511,270
  LevelItem40 : UI/Panels/GamePanel/LevelPanel/MapItem at=5690,253
  LevelItem41 : UI/Panels/GamePanel/LevelPanel/MapItem at=5846,166
  LevelItem42 : UI/Panels/GamePanel/LevelPanel/MapItem at=6008,202
  LevelItem43 : UI/Panels/GamePanel/LevelPanel/MapItem at=6082,366
  LevelItem44 : UI/Panels/GamePanel/LevelPanel/MapItem at=6244,424
  LevelItem45 : UI/Panels/GamePanel/LevelPanel/MapItem at=6372,313
  LevelItem46 : UI/Panels/GamePanel/LevelPanel/MapItem at=6470,168
  LevelItem47 : UI/Panels/GamePanel/LevelPanel/MapItem at=6630,211
  LevelItem48 : UI/Panels/GamePanel/LevelPanel/MapItem at=6752,342
  LevelItem49 : UI/Panels/GamePanel/LevelPanel/MapItem at=6911,270
  LevelItem50 : UI/Panels/GamePanel/LevelPanel/MapItem at=7090,253

  TipUnlockAd : UI/Panels/GamePanel/LevelPanel/TipUnlockAd
  TipUnlockSnake : UI/Panels/GamePanel/LevelPanel/TipUnlockSnake
  TipCurSnake : UI/Panels/GamePanel/LevelPanel/TipCurSnake

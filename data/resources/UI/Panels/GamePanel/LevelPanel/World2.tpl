World2 : UI/Panels/GamePanel/LevelPanel/World
  Ground
    +Image color=#e3e9fc
  Sky
    +Image color=#4c4a9c
  Scenery
    +Scenery ground=[
      {sprite=Sprites/Map/Peaks/Horizon at=[350,630] every=700}
      {sprite=Sprites/Map/Peaks/Patch at=[199,126 694,409 1094,367 1383,191 1828,251 2238,378 2721,454]}
      {sprite=Sprites/Map/Peaks/Patch at=[3080,158 3569,204 3903,281 4399,318 4784,168 5179,218 5685,253]}
      {sprite=Sprites/Map/Peaks/Patch at=[6083,358 6439,337 6976,229 7398,280]}
      {sprite=Sprites/Map/Peaks/Foreground at=[350,36] every=700}
      {sprite=Sprites/Map/Peaks/Road at=[700,290] every=1400}
      ] props=[
      {sprite=Sprites/Map/Peaks/BluePine at=[506,525 708,554 1124,541 1263,538 1800,562 1943,549 2396,168]}
      {sprite=Sprites/Map/Peaks/BluePine at=[2583,557 2974,543 3267,529 3493,491 3756,175 4209,472 4536,562]}
      {sprite=Sprites/Map/Peaks/BluePine at=[4691,543 5127,540 5313,138 5644,472 5949,535 6296,283 6745,124]}
      {sprite=Sprites/Map/Peaks/BluePine at=[6868,553 7373,159]}
      {sprite=Sprites/Map/Peaks/Cabin at=[143,523 1655,563 2324,561 3901,146 4837,552 5935,125 7307,563]}
      {sprite=Sprites/Map/Peaks/Castle at=[1429,476 7031,462]}
      {sprite=Sprites/Map/Peaks/Crystals at=[98,86 1089,269 1352,304 2873,102 4137,93 4582,277 5492,406]}
      {sprite=Sprites/Map/Peaks/Crystals at=[5912,257 6492,87 7080,102]}
      {sprite=Sprites/Map/Peaks/Drift at=[40,268 339,61 523,117 616,471 782,348 1007,307 1261,89]}
      {sprite=Sprites/Map/Peaks/Drift at=[1322,56 1612,446 1807,102 1905,460 2131,70 2273,68 2525,265]}
      {sprite=Sprites/Map/Peaks/Drift at=[2748,86 2792,260 2984,406 3288,63 3405,394 3532,240 3848,325]}
      {sprite=Sprites/Map/Peaks/Drift at=[4042,134 4154,262 4342,66 4608,336 4678,63 4847,71 5059,94]}
      {sprite=Sprites/Map/Peaks/Drift at=[5226,169 5518,111 5627,73 5765,388 6068,140 6162,66 6412,79]}
      {sprite=Sprites/Map/Peaks/Drift at=[6573,213 6829,452 6997,260 7189,420 7306,263]}
      {sprite=Sprites/Map/Peaks/Igloo at=[747,421 2136,272 4486,176 6499,528]}
      {sprite=Sprites/Map/Peaks/Lake at=[339,175 2766,417 3185,140 4902,403 6270,462]}
      {sprite=Sprites/Map/Peaks/Lantern at=[381,290 1057,146 1480,93 3022,108 3220,275 4069,419 4868,257]}
      {sprite=Sprites/Map/Peaks/Lantern at=[5128,98 5992,274 6637,527 6886,375]}
      {sprite=Sprites/Map/Peaks/Pine at=[71,370 302,557 379,556 682,283 803,560 967,187 1153,126]}
      {sprite=Sprites/Map/Peaks/Pine at=[1253,490 1661,143 1814,215 2053,447 2180,559 2426,241 2557,119]}
      {sprite=Sprites/Map/Peaks/Pine at=[2668,562 2857,551 3093,539 3192,551 3372,562 3557,507 3805,538]}
      {sprite=Sprites/Map/Peaks/Pine at=[4011,553 4181,359 4260,387 4468,561 4644,152 4991,539 5217,259]}
      {sprite=Sprites/Map/Peaks/Pine at=[5395,529 5592,357 5752,485 5848,561 6071,541 6328,326 6601,122]}
      {sprite=Sprites/Map/Peaks/Pine at=[6728,535 7278,145]}
      {sprite=Sprites/Map/Peaks/Rock at=[186,409 778,299 1554,86 1939,77 2723,310 3572,72 3925,250]}
      {sprite=Sprites/Map/Peaks/Rock at=[4418,439 5267,506 5619,113 6728,248 6897,105]}
      {sprite=Sprites/Map/Peaks/Snowman at=[981,528 2191,405 3500,348 4331,541 5799,107 6604,283]}
      ]

  LevelItem1 : UI/Panels/GamePanel/LevelPanel/MapItem at=228,326
  LevelItem2 : UI/Panels/GamePanel/LevelPanel/MapItem at=389,414
  LevelItem3 : UI/Panels/GamePanel/LevelPanel/MapItem at=525,309
  LevelItem4 : UI/Panels/GamePanel/LevelPanel/MapItem at=619,158
  LevelItem5 : UI/Panels/GamePanel/LevelPanel/MapItem at=802,163
  LevelItem6 : UI/Panels/GamePanel/LevelPanel/MapItem at=879,326
  LevelItem7 : UI/Panels/GamePanel/LevelPanel/MapItem at=1022,424
  LevelItem8 : UI/Panels/GamePanel/LevelPanel/MapItem at=1183,337
  LevelItem9 : UI/Panels/GamePanel/LevelPanel/MapItem at=1307,199
  LevelItem10 : UI/Panels/GamePanel/LevelPanel/MapItem at=1494,199
  LevelItem11 : UI/Panels/GamePanel/LevelPanel/MapItem at=1628,326
  LevelItem12 : UI/Panels/GamePanel/LevelPanel/MapItem at=1789,414
  LevelItem13 : UI/Panels/GamePanel/LevelPanel/MapItem at=1925,309
  LevelItem14 : UI/Panels/GamePanel/LevelPanel/MapItem at=2019,158
  LevelItem15 : UI/Panels/GamePanel/LevelPanel/MapItem at=2202,163
  LevelItem16 : UI/Panels/GamePanel/LevelPanel/MapItem at=2279,326
  LevelItem17 : UI/Panels/GamePanel/LevelPanel/MapItem at=2422,424
  LevelItem18 : UI/Panels/GamePanel/LevelPanel/MapItem at=2583,337
  LevelItem19 : UI/Panels/GamePanel/LevelPanel/MapItem at=2707,199
  LevelItem20 : UI/Panels/GamePanel/LevelPanel/MapItem at=2894,199
  LevelItem21 : UI/Panels/GamePanel/LevelPanel/MapItem at=3028,326
  LevelItem22 : UI/Panels/GamePanel/LevelPanel/MapItem at=3189,414
  LevelItem23 : UI/Panels/GamePanel/LevelPanel/MapItem at=3325,309
  LevelItem24 : UI/Panels/GamePanel/LevelPanel/MapItem at=3419,158
  LevelItem25 : UI/Panels/GamePanel/LevelPanel/MapItem at=3602,163
  LevelItem26 : UI/Panels/GamePanel/LevelPanel/MapItem at=3679,326
  LevelItem27 : UI/Panels/GamePanel/LevelPanel/MapItem at=3822,424
  LevelItem28 : UI/Panels/GamePanel/LevelPanel/MapItem at=3983,337
  LevelItem29 : UI/Panels/GamePanel/LevelPanel/MapItem at=4107,199
  LevelItem30 : UI/Panels/GamePanel/LevelPanel/MapItem at=4294,199
  LevelItem31 : UI/Panels/GamePanel/LevelPanel/MapItem at=4428,326
  LevelItem32 : UI/Panels/GamePanel/LevelPanel/MapItem at=4589,414
  LevelItem33 : UI/Panels/GamePanel/LevelPanel/MapItem at=4725,309
  LevelItem34 : UI/Panels/GamePanel/LevelPanel/MapItem at=4819,158
  LevelItem35 : UI/Panels/GamePanel/LevelPanel/MapItem at=5002,163
  LevelItem36 : UI/Panels/GamePanel/LevelPanel/MapItem at=5079,326
  LevelItem37 : UI/Panels/GamePanel/LevelPanel/MapItem at=5222,424
  LevelItem38 : UI/Panels/GamePanel/LevelPanel/MapItem at=5383,337
  LevelItem39 : UI/Panels/GamePanel/LevelPanel/MapItem at=5507,199
  LevelItem40 : UI/Panels/GamePanel/LevelPanel/MapItem at=5694,199
  LevelItem41 : UI/Panels/GamePanel/LevelPanel/MapItem at=5828,326
  LevelItem42 : UI/Panels/GamePanel/LevelPanel/MapItem at=5989,414
  LevelItem43 : UI/Panels/GamePanel/LevelPanel/MapItem at=6125,309
  LevelItem44 : UI/Panels/GamePanel/LevelPanel/MapItem at=6219,158
  LevelItem45 : UI/Panels/GamePanel/LevelPanel/MapItem at=6402,163
  LevelItem46 : UI/Panels/GamePanel/LevelPanel/MapItem at=6479,326
  LevelItem47 : UI/Panels/GamePanel/LevelPanel/MapItem at=6622,424
  LevelItem48 : UI/Panels/GamePanel/LevelPanel/MapItem at=6783,337
  LevelItem49 : UI/Panels/GamePanel/LevelPanel/MapItem at=6907,199
  LevelItem50 : UI/Panels/GamePanel/LevelPanel/MapItem at=7094,199

  TipUnlockAd : UI/Panels/GamePanel/LevelPanel/TipUnlockAd
  TipUnlockSnake : UI/Panels/GamePanel/LevelPanel/TipUnlockSnake
  TipCurSnake : UI/Panels/GamePanel/LevelPanel/TipCurSnake

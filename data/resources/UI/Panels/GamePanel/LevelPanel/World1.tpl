World1 : UI/Panels/GamePanel/LevelPanel/World
  Ground
    +Image color=#fbe3a8
  Sky
    +Image color=#ffb98a
  Scenery
    +Scenery ground=[
      {sprite=Sprites/Map/Shore/Horizon at=[350,630] every=700}
      {sprite=Sprites/Map/Shore/Patch at=[128,234 557,204 1108,222 1454,260 1824,418 2354,180 2761,164]}
      {sprite=Sprites/Map/Shore/Patch at=[3202,314 3535,168 3931,429 4344,288 4755,404 5195,333 5730,127]}
      {sprite=Sprites/Map/Shore/Patch at=[6108,378 6568,343 6975,376 7302,435]}
      {sprite=Sprites/Map/Shore/Foreground at=[350,36] every=700}
      {sprite=Sprites/Map/Shore/Road at=[700,290] every=1400}
      ] props=[
      {sprite=Sprites/Map/Shore/Boat at=[330,628 1900,632 3300,626 4800,634 6300,628]}
      {sprite=Sprites/Map/Shore/Crab at=[129,81 1174,345 2220,223 2729,217 3555,69 4430,507 5586,262]}
      {sprite=Sprites/Map/Shore/Crab at=[6477,423 7213,511]}
      {sprite=Sprites/Map/Shore/Grass at=[293,156 514,264 1049,322 1335,124 1652,251 2113,81 2434,77]}
      {sprite=Sprites/Map/Shore/Grass at=[2853,134 3069,332 3577,146 3881,286 4128,170 4525,243 4915,113]}
      {sprite=Sprites/Map/Shore/Grass at=[5293,270 5843,310 5976,130 6556,504 6757,73 7173,76]}
      {sprite=Sprites/Map/Shore/Hut at=[844,560 1437,512 2269,521 3250,557 4113,532 4758,481 6247,523]}
      {sprite=Sprites/Map/Shore/Hut at=[7006,527]}
      {sprite=Sprites/Map/Shore/Lagoon at=[119,168 1630,152 3878,447 5121,455 7140,188]}
      {sprite=Sprites/Map/Shore/Lighthouse at=[563,481 3419,481]}
      {sprite=Sprites/Map/Shore/Palm at=[38,557 1011,512 1121,520 1263,499 1596,566 1703,552 1993,546]}
      {sprite=Sprites/Map/Shore/Palm at=[2110,504 2424,498 2560,525 2784,491 2975,187 3103,162 3599,494]}
      {sprite=Sprites/Map/Shore/Palm at=[4276,161 4337,221 4596,555 4913,472 5037,126 5320,566 5383,488]}
      {sprite=Sprites/Map/Shore/Palm at=[5616,507 5836,187 6079,549 6433,567 6710,554 6800,526 7327,556]}
      {sprite=Sprites/Map/Shore/Parasol at=[394,536 886,141 1963,303 2736,118 3046,531 4266,548 4505,130]}
      {sprite=Sprites/Map/Shore/Parasol at=[5543,160 6198,326 6938,139]}
      {sprite=Sprites/Map/Shore/Ripples at=[19,57 338,215 411,115 690,373 860,269 1057,103 1135,59]}
      {sprite=Sprites/Map/Shore/Ripples at=[1386,415 1579,290 1680,356 1983,416 2148,125 2309,418 2563,330]}
      {sprite=Sprites/Map/Shore/Ripples at=[2612,79 2895,456 3094,61 3274,449 3352,223 3679,101 3726,57]}
      {sprite=Sprites/Map/Shore/Ripples at=[3934,344 4117,405 4406,51 4537,50 4729,71 4846,270 5089,253]}
      {sprite=Sprites/Map/Shore/Ripples at=[5254,61 5479,62 5565,51 5756,63 6048,449 6266,415 6423,80]}
      {sprite=Sprites/Map/Shore/Ripples at=[6555,90 6694,355 6973,215 7085,61 7239,259]}
      {sprite=Sprites/Map/Shore/Rock at=[533,326 1092,398 2074,353 2466,297 3474,76 4292,446 4844,351]}
      {sprite=Sprites/Map/Shore/Rock at=[5716,164 6374,449 7099,105]}
      {sprite=Sprites/Map/Shore/Sandcastle at=[269,295 1429,93 3401,293 4723,295 5846,520 6418,158]}
      {sprite=Sprites/Map/Shore/Shells at=[287,99 765,64 1039,64 1607,60 1842,79 2237,167 2560,380]}
      {sprite=Sprites/Map/Shore/Shells at=[2934,63 3630,221 3755,106 4394,93 4810,80 5276,344 5384,373]}
      {sprite=Sprites/Map/Shore/Shells at=[6115,70 6512,201 6699,412 7362,90]}
      ]

  LevelItem1 : UI/Panels/GamePanel/LevelPanel/MapItem at=260,423
  LevelItem2 : UI/Panels/GamePanel/LevelPanel/MapItem at=401,337
  LevelItem3 : UI/Panels/GamePanel/LevelPanel/MapItem at=467,174
  LevelItem4 : UI/Panels/GamePanel/LevelPanel/MapItem at=640,173
  LevelItem5 : UI/Panels/GamePanel/LevelPanel/MapItem at=767,301
  LevelItem6 : UI/Panels/GamePanel/LevelPanel/MapItem at=927,333
  LevelItem7 : UI/Panels/GamePanel/LevelPanel/MapItem at=1031,183
  LevelItem8 : UI/Panels/GamePanel/LevelPanel/MapItem at=1194,199
  LevelItem9 : UI/Panels/GamePanel/LevelPanel/MapItem at=1311,337
  LevelItem10 : UI/Panels/GamePanel/LevelPanel/MapItem at=1490,357
  LevelItem11 : UI/Panels/GamePanel/LevelPanel/MapItem at=1660,423
  LevelItem12 : UI/Panels/GamePanel/LevelPanel/MapItem at=1801,337
  LevelItem13 : UI/Panels/GamePanel/LevelPanel/MapItem at=1867,174
  LevelItem14 : UI/Panels/GamePanel/LevelPanel/MapItem at=2040,173
  LevelItem15 : UI/Panels/GamePanel/LevelPanel/MapItem at=2167,301
  LevelItem16 : UI/Panels/GamePanel/LevelPanel/MapItem at=2327,333
  LevelItem17 : UI/Panels/GamePanel/LevelPanel/MapItem at=2431,183
  LevelItem18 : UI/Panels/GamePanel/LevelPanel/MapItem at=2594,199
  LevelItem19 : UI/Panels/GamePanel/LevelPanel/MapItem at=2711,337
  LevelItem20 : UI/Panels/GamePanel/LevelPanel/MapItem at=2890,357
  LevelItem21 : UI/Panels/GamePanel/LevelPanel/MapItem at=3060,423
  LevelItem22 : UI/Panels/GamePanel/LevelPanel/MapItem at=3201,337
  LevelItem23 : UI/Panels/GamePanel/LevelPanel/MapItem at=3267,174
  LevelItem24 : UI/Panels/GamePanel/LevelPanel/MapItem at=3440,173
  LevelItem25 : UI/Panels/GamePanel/LevelPanel/MapItem at=3567,301
  LevelItem26 : UI/Panels/GamePanel/LevelPanel/MapItem at=3727,333
  LevelItem27 : UI/Panels/GamePanel/LevelPanel/MapItem at=3831,183
  LevelItem28 : UI/Panels/GamePanel/LevelPanel/MapItem at=3994,199
  LevelItem29 : UI/Panels/GamePanel/LevelPanel/MapItem at=4111,337
  LevelItem30 : UI/Panels/GamePanel/LevelPanel/MapItem at=4290,357
  LevelItem31 : UI/Panels/GamePanel/LevelPanel/MapItem at=4460,423
  LevelItem32 : UI/Panels/GamePanel/LevelPanel/MapItem at=4601,337
  LevelItem33 : UI/Panels/GamePanel/LevelPanel/MapItem at=4667,174
  LevelItem34 : UI/Panels/GamePanel/LevelPanel/MapItem at=4840,173
  LevelItem35 : UI/Panels/GamePanel/LevelPanel/MapItem at=4967,301
  LevelItem36 : UI/Panels/GamePanel/LevelPanel/MapItem at=5127,333
  LevelItem37 : UI/Panels/GamePanel/LevelPanel/MapItem at=5231,183
  LevelItem38 : UI/Panels/GamePanel/LevelPanel/MapItem at=5394,199
  LevelItem39 : UI/Panels/GamePanel/LevelPanel/MapItem at=5511,337
  LevelItem40 : UI/Panels/GamePanel/LevelPanel/MapItem at=5690,357
  LevelItem41 : UI/Panels/GamePanel/LevelPanel/MapItem at=5860,423
  LevelItem42 : UI/Panels/GamePanel/LevelPanel/MapItem at=6001,337
  LevelItem43 : UI/Panels/GamePanel/LevelPanel/MapItem at=6067,174
  LevelItem44 : UI/Panels/GamePanel/LevelPanel/MapItem at=6240,173
  LevelItem45 : UI/Panels/GamePanel/LevelPanel/MapItem at=6367,301
  LevelItem46 : UI/Panels/GamePanel/LevelPanel/MapItem at=6527,333
  LevelItem47 : UI/Panels/GamePanel/LevelPanel/MapItem at=6631,183
  LevelItem48 : UI/Panels/GamePanel/LevelPanel/MapItem at=6794,199
  LevelItem49 : UI/Panels/GamePanel/LevelPanel/MapItem at=6911,337
  LevelItem50 : UI/Panels/GamePanel/LevelPanel/MapItem at=7090,357

  TipUnlockAd : UI/Panels/GamePanel/LevelPanel/TipUnlockAd
  TipUnlockSnake : UI/Panels/GamePanel/LevelPanel/TipUnlockSnake
  TipCurSnake : UI/Panels/GamePanel/LevelPanel/TipCurSnake

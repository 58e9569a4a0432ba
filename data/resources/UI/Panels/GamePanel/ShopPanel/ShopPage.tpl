// Eight cells of the shop, in two rows.
ShopPage size=760,340
  +GridLayout cellSize=160,160 spacing=40,20 columns=4 rows=2

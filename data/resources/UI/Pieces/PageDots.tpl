PageDots size=400,24
  +RowLayout spacing=6

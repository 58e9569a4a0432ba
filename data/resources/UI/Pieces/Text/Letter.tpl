// One of a row of jumping letters.
Letter : UI/Pieces/Text/Title size=40,80
  +Text size=48 minSize=0 wrap=false outline=3.6

JumpingLetters size=900,80
  +JumpingLetters key=Loading_text letterPrefab=UI/Pieces/Text/Letter
  +RowLayout spacing=2

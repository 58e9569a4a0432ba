#!/usr/bin/env bash
# sheets.sh BUILD FOLDER: shoots every screen, effect, skin and background with BUILD/sheets, and lays the shots out
# as contact sheets in FOLDER: screens.png, effects.png, motion.png, skins.png, backgrounds.png, shapes.png, sprites.png and
# services.png.
set -euo pipefail
build=$1 folder=$2
cd "$(dirname "$0")/../.."  # The game reads its data from the root.
rm -rf "$folder/shots"
mkdir -p "$folder/shots"
SHEETS_FOLDER=$folder/shots "$build/sheets" --gtest_brief=1 --gtest_also_run_disabled_tests >&2 || status=$?

font=$(fc-match -f '%{file}' 'Quicksand:bold' 2>/dev/null || true)
sheet() {  # NAME COLUMNS TILE_SIZE
  local shots=("$folder/shots/$1"/*.png)
  [[ -e ${shots[0]} ]] || return 0
  montage "${shots[@]}" -tile "$2x" -geometry "$3+10+10" ${font:+-font "$font"} -pointsize 18 \
    -set label '%t' -background '#f4efe6' "$folder/$1.png"
  echo "$folder/$1.png"
}
sheet screens 4 667x375
sheet effects 3 500x375
sheet skins 4 629x388
sheet backgrounds 3 667x375
sheet motion 1 +0+0
sheet shapes 3 700x525
sheet sprites 12 200x200
sheet services 4 667x375
exit "${status:-0}"

#!/usr/bin/env bash
# window-test.sh GALLERY: works the gallery in a real window with a real mouse and keyboard, and waits for it to tell
# of each step. Run it under xvfb-run.
set -euo pipefail
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8

coproc gallery { exec "$1"; }
pid=$gallery_PID
exec {said}<&"${gallery[0]}"
trap 'kill -KILL $pid 2>/dev/null || true' EXIT

expect() {
  local line
  while read -r -t 60 -u "$said" line; do
    [[ $line != "$1" ]] || return 0
  done
  echo "The gallery never said: $1" >&2
  return 1
}

expect ready
window=$(xdotool search --sync --name '^Gallery$')
xdotool windowfocus --sync "$window"
at() { xdotool mousemove --window "$window" "$@"; }

xdotool key Right
expect "key D"
xdotool key space
expect "captured 1334x750"
at 190 190 click 1
expect clicked
at 1000 400 click 5 click 5
expect scrolled

at 260 290 click 1
expect editing
xdotool type "Addder"
xdotool key Left Left BackSpace ctrl+a ctrl+c End ctrl+v Return
expect "typed AdderAdder"

# What the game copied is on the system's clipboard, and what another program copies there comes back in.
copied=$(xclip -o -selection clipboard)
[[ $copied == Adder ]] || { echo "The system's clipboard holds: $copied" >&2; exit 1; }
printf 'Pasted' | xclip -i -selection clipboard
at 260 290 click 1
xdotool key ctrl+a ctrl+v Return
expect "typed Pasted"

# Too wide a window gets bars at its sides, and the pointer still finds the button.
xdotool windowsize "$window" 1380 375
expect "width 880"
at 345 95 click 1
expect clicked

kill -TERM "$pid"
expect quit
wait "$pid"

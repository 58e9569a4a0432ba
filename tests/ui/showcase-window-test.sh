#!/usr/bin/env bash
# showcase-window-test.sh BUILD_FOLDER: the showcase over the game in a real window, where a real mouse drags its list
# and its pager and taps a row; the showcase writes each to the log. Run it under xvfb-run.
set -euo pipefail
game=$1/brindlecote
scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8

fail() {
  echo "$*" >&2
  exit 1
}

# lines FRAGMENT: how many lines of the log hold it.
lines() { grep -cF -- "$1" "$scratch/log.txt" 2>/dev/null || true; }

# awaits COUNT FRAGMENT: waits until that many lines of the log hold it.
awaits() {
  local deadline=$((SECONDS + 60))
  until (($(lines "$2") >= $1)); do
    ((SECONDS < deadline)) || fail "the showcase never said \"$2\" $1 times: $(tail -5 "$scratch/log.txt")"
    sleep 0.05
  done
}

"$game" --data-dir "$scratch" --scene tests/ui/Showcase.tpl 2>"$scratch/terminal" &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Brindlecote$') || fail "no window: $(<"$scratch/terminal")"
xdotool windowfocus --sync "$window"
awaits 1 "Showcase: Column scrolled to"

at() { xdotool mousemove --window "$window" "$@"; }

# drag X Y X Y: presses, moves in steps that the game sees frame by frame, and lets go.
drag() {
  at "$1" "$2" mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    at $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8)) sleep 0.04
  done
  xdotool mouseup 1
}

at 116 183 click 1   # The tab of the lists.
scrolled=$(lines "Showcase: Column scrolled to")
drag 412 560 412 300
awaits $((scrolled + 1)) "Showcase: Column scrolled to"

drag 1250 305 1080 305
awaits 1 "Showcase: page 2"

at 412 300 click 1
awaits 1 "Showcase: Column: row"

kill -TERM $pid
wait $pid || fail "the game ended with status $?: $(<"$scratch/terminal")"
pid=

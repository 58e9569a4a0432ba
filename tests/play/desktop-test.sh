#!/usr/bin/env bash
# desktop-test.sh BUILD_FOLDER: the game's window among others on a desktop. Full screen and back, the window's place
# kept for the next run, and a quiet terminal over three levels played with the keyboard and the mouse, with the whole
# log in the progress folder. Run it under xvfb-run, on a screen of 1400x800.
set -euo pipefail
game=$1/brindlecote
scratch=$(mktemp -d)
data=$scratch/data
pid= manager=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; [[ -z $manager ]] || kill $manager; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
  echo "$*" >&2
  exit 1
}

# within SECONDS COMMAND...: runs the command until it succeeds.
within() {
  local deadline=$((SECONDS + $1))
  until "${@:2}"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# The window manager makes full screen and places frames, as on any desktop.
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
within 30 managed || fail "no window manager"

# start [OPTION...]: starts the game on the data folder, with its terminal in $scratch/terminal.
start() {
  "$game" --data-dir "$data" "$@" 2>"$scratch/terminal" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --name '^Brindlecote$') || fail "no window: $(<"$scratch/terminal")"
  xdotool windowfocus --sync "$window"
}

quit() {
  kill -TERM $pid
  wait $pid || fail "the game ended with status $?: $(<"$scratch/terminal")"
  pid=
}

# The window's inside: X,Y WIDTHxHEIGHT.
geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X,$Y ${WIDTH}x$HEIGHT"
}

is() { [[ $(geometry) == "$1" ]]; }
becomes() { within 10 is "$1" || fail "the window is $(geometry), not $1"; }

# times FILE FRAGMENT: how many lines of the file in the data folder hold it.
times() { grep -cF -- "$2" "$data/$1" 2>/dev/null || true; }

# counts COUNT FILE FRAGMENT: waits until that many lines of the file hold it.
reached() { (($(times "$2" "$3") >= $1)); }
counts() { within 60 reached "$@" || fail "$2 never held \"$3\" $1 times"; }

# Each call to an analytics stand-in is a line of the journal.
tracked() { counts "$1" journal.jsonl "\"call\":\"Track\",\"args\":[\"$2\""; }

at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

echo '{"AppConfig": {"m_LogLevel": "Max"}}' >"$scratch/talkative.json"
start --settings "$scratch/talkative.json"
windowed=$(geometry)
[[ $windowed == *" 1334x750" ]] || fail "the window opened at $windowed"
for keys in F11 alt+Return; do
  xdotool key "$keys"
  becomes "0,0 1400x800"
  xdotool key "$keys"
  becomes "$windowed"
done

# Three levels from the chapter map, each solved with the arrow keys; Play and Skip are where the mouse clicks. The
# loading cover goes twice as the game starts, and once on each way back from a level; the board is up under the map.
solutions=("Right Up Right Right Right Right" "Up Right Right Right Right Right Right Right Right Right"
  "Up Left Left Left Up Right Right Right Right Right Up Up Up Right Right")
for level in 1 2 3; do
  counts $((level + 1)) log.txt "LoadingPanel end out"
  at 667 682
  xdotool key --delay 400 ${solutions[level - 1]}
  tracked $level c_level_win
  counts $level log.txt "WinPanel end in"
  ((level == 3)) || at 947 631
done
(($(times journal.jsonl PlayInterAd) == 0)) || fail "an interstitial interrupted the game"

xdotool windowsize --sync "$window" 900 600
xdotool windowmove --sync "$window" 100 80
moved=$(geometry)
quit
[[ ! -s $scratch/terminal ]] || fail "the terminal showed more than warnings and errors: $(<"$scratch/terminal")"
reached 1 log.txt "Init[ApplicationMgr]" && reached 1 log.txt "game1LevelPlayedNum = 3" || fail "log.txt lacks lines"
cp "$data/log.txt" "$scratch/first-log.txt"

# The next run opens where the last left off, and keeps the log of that one beside its own.
start --verbose
becomes "$moved"
cmp -s "$data/log.1.txt" "$scratch/first-log.txt" || fail "log.1.txt is not the log of the run before"
xdotool key F11
becomes "0,0 1400x800"
quit
[[ $(<"$scratch/terminal") == "$(<"$data/log.txt")" ]] || fail "--verbose did not print the whole log"

start
becomes "0,0 1400x800"
xdotool key F11
becomes "$moved"
quit

# --size wins over the kept size, and a position that no display shows is dropped.
start --size 800x500
becomes "${moved%% *} 800x500"
quit
echo '{"x": 5000, "y": -3000, "width": 700, "height": 400}' >"$data/window.json"
start
[[ $(geometry) == *" 700x400" ]] || fail "the kept size was lost: $(geometry)"
x=$(geometry) x=${x%%,*}
((x >= 0 && x + 700 <= 1400)) || fail "the window opened out of sight: $(geometry)"
quit

# A damaged file gets one line on the terminal, and the window opens as new.
echo '{"x": ' >"$data/window.json"
start
quit
[[ $(wc -l <"$scratch/terminal") == 1 && $(<"$scratch/terminal") == *window.json* ]] ||
  fail "a damaged window.json was told as: $(<"$scratch/terminal")"

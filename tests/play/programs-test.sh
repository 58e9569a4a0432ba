#!/usr/bin/env bash
# programs-test.sh BUILD_FOLDER: how the programs start, refuse and quit. Run it under xvfb-run.
set -euo pipefail
game=$1/brindlecote drive=$1/drive
scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=none XDG_DATA_HOME=$scratch/home TMPDIR=$scratch/tmp
mkdir "$TMPDIR"

fail() {
  echo "$*" >&2
  exit 1
}

# refuses STATUS WORD COMMAND...: the command ends with that status and one line that has the word in it.
refuses() {
  local status=0 said
  said=$("${@:3}" 2>&1 </dev/null) || status=$?
  [[ $status == "$1" && $said == *"$2"* && $said != *$'\n'* ]] || fail "${*:3}: status $status, and said: $said"
}

echo '{"device": {"colour": 1}}' >"$scratch/member.json"
echo '{"gadget": {}}' >"$scratch/section.json"
for program in "$game" "$drive"; do
  refuses 2 --fast "$program" --fast
  refuses 2 --size "$program" --size 800
  refuses 2 --seed "$program" --seed many
  refuses 2 missing.json "$program" --settings "$scratch/missing.json"
  refuses 2 colour "$program" --settings "$scratch/member.json"
  refuses 2 gadget "$program" --settings "$scratch/section.json"
  refuses 2 missing.tpl "$program" --scene "$scratch/missing.tpl"
done
refuses 1 display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"

replies=$(printf 'wait 1\nfly\nfocus off' | "$drive")
[[ $replies == $'{"ok":true}\n{"ok":false,"error":"no command \\"fly\\""}\n{"ok":true}' ]] || fail "drive replied: $replies"
[[ -z $(ls "$TMPDIR") ]] || fail "drive left its folder behind"

for signal in INT TERM; do
  env --default-signal=INT "$game" 2>"$scratch/log" &
  pid=$!
  timeout 60 xdotool search --sync --name '^Brindlecote$' >/dev/null || fail "no window: $(<"$scratch/log")"
  refuses 1 "$XDG_DATA_HOME/brindlecote" "$game"
  kill "-$signal" $pid
  wait $pid || fail "SIG$signal ended the game with status $?: $(<"$scratch/log")"
  pid=
done

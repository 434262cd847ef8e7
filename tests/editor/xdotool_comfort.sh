#!/usr/bin/env bash
# Editing comfort by real mouse clicks and keys under Xvfb: a wall painted
# and taken back with Ctrl+Z, another painted, undone and redone with Ctrl+Y,
# two doors with their triggers, the first removed again by a right-click,
# a box request dropped with Escape.
# The saved level must show exactly that. Screenshots of the hover highlight
# and of the numbered doors and triggers are left in OUT_DIR.
#
# usage: xdotool_comfort.sh program|demo PROGRAM RUN_DIR OUT_DIR
# Exits 77 (skipped) when Xvfb or xdotool are missing.
set -euo pipefail
mode=$1 program=$2 run_dir=$3 out_dir=$4
# shellcheck source=../support/desktop.sh
. "$(dirname "$0")/../support/desktop.sh"
need_tools xvfb-run Xvfb xdotool import
[ -f "$run_dir/menu/0.bmp" ] || { echo "skipped: no editor art in $run_dir"; exit 77; }
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)

pause=${VEXHOLD_CLICK_PAUSE:-0.4}
if [ -z "${VEXHOLD_IN_XVFB:-}" ]; then
  for attempt in 1 2 3; do
    VEXHOLD_IN_XVFB=1 VEXHOLD_CLICK_PAUSE=$pause xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@" && exit 0
    echo "attempt $attempt failed (pause $pause s)"
    pause=$(awk "BEGIN { print 2 * $pause }")
  done
  exit 1
fi

export QT_QPA_PLATFORM=xcb
# Each attempt starts with no settings and no recovery copy: an attempt that
# was stopped mid-way leaves one behind, which the next start would offer.
attempt_home=$(mktemp -d)
export XDG_DATA_HOME=$attempt_home/data XDG_CONFIG_HOME=$attempt_home/config
cd "$run_dir"
saved="$out_dir/comfort.lvl"
rm -f "$saved"
if [ "$mode" = demo ]; then
  "$program" "$saved" >"$out_dir/program.log" 2>&1 &
else
  "$program" >"$out_dir/program.log" 2>&1 &
fi
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$attempt_home"' EXIT
# Grid cells: the canvas starts 1 pixel inside the client area at 50, 175;
# the size choice scrolls it to the level's top-left corner.
over() {  # number x y
  local r=$((($1 - 1) / 20)) c=$((($1 - 1) % 20))
  xdotool mousemove $((51 + 50 * c + $2)) $((176 + 50 * r + $3))
  step 0.1
}
cell() { over "$@"; xdotool click 1; step; }
right_cell() { over "$@"; xdotool click 3; step; }
keys() { xdotool key "$1"; step; }
close_message() { step 0.5; xdotool key Return; step; }
# Line n of the saved level, without its CR.
line() { sed -n "${1}p" "$saved" | tr -d '\r'; }

for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Vexhold defender$' >/dev/null 2>&1 && break
  sleep 0.2
done
step 1
if [ "$mode" = program ]; then
  launcher $((448 + 56)) $((568 + 24))  # "Zelf level maken"
  step 0.5
fi
pick 192 32 121 1  # ComboBox1: "Groot"
grid=$(xdotool search --onlyvisible --name '^Menu( |$)' | head -1)
xdotool windowfocus "$grid"
step 0.5

launcher $((344 + 8)) $((64 + 12))  # "Muren plaatsen"
xdotool windowfocus "$grid"
step
cell 24 30 5        # a north wall on cell 24 ...
keys ctrl+z         # ... taken back
cell 23 30 5        # a north wall on cell 23 ...
keys ctrl+z         # ... taken back
keys ctrl+y         # ... and done again
over 25 5 30        # the pointer on cell 25's west band
step 0.5
shot hover

pick 672 72 145 5                    # objectkeuze: "Deur verticaal"
launcher $((536 + 56)) $((64 + 16))  # "object plaatsen": door 1
cell 44 25 25
close_message
cell 85 25 25                        # its trigger
launcher $((536 + 56)) $((64 + 16))  # door 2
over 47 25 25
step 0.5
shot door-request                    # the strip says what the click does
cell 47 25 25
close_message
cell 88 25 25
over 66 30 30
step 0.5
shot numbered-doors
right_cell 85 25 25                  # door 1 goes, by its trigger
over 66 30 30
step 0.5
shot door-erased
pick 672 72 145 3                    # "Doos"
launcher $((536 + 56)) $((64 + 16))  # a box asked for ...
over 70 25 25
keys Escape                          # ... and dropped
cell 70 25 25                        # the click places nothing

launcher $((24 + 80)) $((64 + 20))  # "Level opslaan"
if [ "$mode" = program ]; then
  step 1
  xdotool type --delay 20 "${saved%.lvl}"
  xdotool key Return
fi
step 1
# The level file: levelSize on line 1, door slot k's direction on line
# 49 + 5 (k - 1), cell n's code on line 86 + n.
fail=0
expect() {  # line value what
  local got
  got=$(line "$1")
  if [ "$got" != "$2" ]; then echo "line $1 ($3): $got, expected $2"; fail=1; fi
}
expect 1 " 5.00000000000000E+0002" "levelSize"
expect $((86 + 23)) 2 "cell 23: the wall redone"
expect $((86 + 24)) 0 "cell 24: the wall undone"
expect 49 0 "door 1 removed"
expect 47 " 0.00000000000000E+0000" "door 1's x"
expect 50 " 0.00000000000000E+0000" "door 1's trigger x"
expect 54 2 "door 2 stays, vertical"
expect 15 " 1.50000000000000E+0003" "box 1 not placed"
[ "$fail" = 0 ] && echo "saved level shows the undo, redo and erase"
echo "screenshots in $out_dir"
exit $fail

#!/usr/bin/env bash
# An editing session by real mouse clicks under Xvfb: the size, walls,
# floors, start, finish, a stair, a door with its trigger and a zombie spawn,
# clicked on the grid window after the size choice scrolled it to the level
# and after scrolling it with the wheel. Then
# "Level opslaan" (through the save dialog of the whole program, or straight
# to a file with the demo program) and the saved level is compared with the
# golden file. Screenshots are left in OUT_DIR.
#
# usage: xdotool_session.sh program|demo PROGRAM RUN_DIR OUT_DIR GOLDEN_LVL
# Exits 77 (skipped) when Xvfb or xdotool are missing.
set -euo pipefail
mode=$1 program=$2 run_dir=$3 out_dir=$4 golden=$5
# shellcheck source=../support/desktop.sh
. "$(dirname "$0")/../support/desktop.sh"
need_tools xvfb-run Xvfb xdotool import
[ -f "$run_dir/menu/0.bmp" ] || { echo "skipped: no editor art in $run_dir"; exit 77; }
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)

# Pause after each action, in seconds: slower builds (sanitizers) set more
# through VEXHOLD_CLICK_PAUSE. A session that a busy machine outran is tried
# once more at half the pace before it counts as failed.
pause=${VEXHOLD_CLICK_PAUSE:-0.4}
if [ -z "${VEXHOLD_IN_XVFB:-}" ]; then
  for attempt in 1 2 3; do
    VEXHOLD_IN_XVFB=1 VEXHOLD_CLICK_PAUSE=$pause xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@" && exit 0
    echo "attempt $attempt failed (pause $pause s)"
    pause=$(awk "BEGIN { print 2 * $pause }")
  done
  exit 1
fi

# The test run asks Qt for offscreen windows; these clicks need real ones.
export QT_QPA_PLATFORM=xcb
# Each attempt starts with no settings and no recovery copy: an attempt that
# was stopped mid-way leaves one behind, which the next start would offer.
attempt_home=$(mktemp -d)
export XDG_DATA_HOME=$attempt_home/data XDG_CONFIG_HOME=$attempt_home/config
cd "$run_dir"
rm -f "$out_dir/session.lvl"
if [ "$mode" = demo ]; then
  "$program" "$out_dir/session.lvl" >"$out_dir/program.log" 2>&1 &
else
  "$program" >"$out_dir/program.log" 2>&1 &
fi
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$attempt_home"' EXIT
# Grid cells: the window's canvas starts 1 pixel inside its client area at 50, 175.
scroll_x=0 scroll_y=0
cell() {  # number x y
  local r=$((($1 - 1) / 20)) c=$((($1 - 1) % 20))
  xdotool mousemove $((51 + 50 * c - scroll_x + $2)) $((176 + 50 * r - scroll_y + $3))
  step 0.1
  xdotool click 1
  step
}
close_message() { step 0.5; shot "$1"; xdotool key Return; step; }

for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Vexhold defender$' >/dev/null 2>&1 && break
  sleep 0.2
done
step 1
if [ "$mode" = program ]; then
  launcher $((448 + 56)) $((568 + 24))  # "Zelf level maken"
  step 0.5
fi
shot opening
pick 192 32 121 1  # ComboBox1: "Groot"
grid=$(xdotool search --onlyvisible --name '^Menu( |$)' | head -1)
xdotool windowfocus "$grid"  # back to the grid window: it takes the size
step 0.5

# The size choice scrolls the grid to the level's top-left corner.
scroll_x=0 scroll_y=0
launcher $((344 + 8)) $((64 + 12))  # "Muren plaatsen"
cell 150 5 30                       # a west wall on a cell in view
# Then scroll to the top left and go on there.
xdotool mousemove 500 400 click --repeat 12 4 click --repeat 12 6
step 0.5
scroll_x=0 scroll_y=0
cell 23 30 5
cell 23 5 30
cell 23 30 30
cell 24 30 30
cell 45 5 30
cell 45 10 10
launcher $((192 + 8)) $((56 + 12))  # "Verhogen"
cell 66 25 25
cell 66 25 25
cell 67 25 25
launcher $((344 + 8)) $((88 + 12))  # "Muren verwijderen"
cell 24 30 30
launcher $((192 + 8)) $((88 + 12))  # "Verlagen"
cell 66 25 25
launcher $((312 + 40)) $((16 + 16))  # "Startplaats"
cell 1 25 25
launcher $((432 + 40)) $((24 + 16))  # "Finish"
cell 190 25 25
pick 672 24 97 3                     # stijgrichting: "Rechts"
pick 784 24 105 0                    # traptype: "Wit -> Geel"
launcher $((536 + 56)) $((16 + 16))  # "Trap plaatsen"
cell 65 25 25
pick 672 72 145 5                    # objectkeuze: "Deur verticaal"
launcher $((536 + 56)) $((64 + 16))  # "object plaatsen"
cell 44 25 25
close_message door-message
cell 85 25 25
pick 672 72 145 0                    # "Zombie Startpunt"
launcher $((536 + 56)) $((64 + 16))
xdotool mousemove 400 500  # the pending zombie marker follows the pointer
cell 150 25 25
step 0.5
shot grid

launcher $((24 + 80)) $((64 + 20))  # "Level opslaan"
if [ "$mode" = program ]; then
  step 1
  shot save-dialog
  xdotool type --delay 20 "$out_dir/session"  # the dialog adds ".lvl"
  xdotool key Return
fi
step 1
cmp "$out_dir/session.lvl" "$golden"
echo "saved level matches $golden"
if [ "$mode" = program ]; then
  launcher $((16 + 84)) $((8 + 20))  # "Start level": the game takes the level
  step 4
  shot game
fi
echo "screenshots in $out_dir"

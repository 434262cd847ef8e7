#!/usr/bin/env bash
# The installed program driven as a user drives it, under Xvfb and without a
# window manager. The build is installed into a fresh prefix and
# PREFIX/bin/vexhold is started from an unrelated working directory, so the
# art must come from the installed data directory.
#
#   play: "Level laden", the path typed into the file dialog; then the game
#         window's size, the launcher strip and a drawn view are checked, the
#         mouse must turn the view and the held button must shorten the
#         ammunition bar, and a held Up key must walk into the finish (LEVEL
#         has it straight ahead of the start).
#   edit: "Zelf level maken", a small level built by clicks on the grid
#         window (start and finish in one row), "Level opslaan" through the
#         save dialog; the saved file must equal LEVEL. Then "Start level"
#         and the same play as above.
#   demo: --playdemo DEMO LEVEL with a window.
# All end on the launcher's end screen, which must show the win picture and
# the score.
#
# usage: desktop_session.sh play|edit|demo CMAKE BUILD_DIR OUT_DIR LEVEL [DEMO]
# Screenshots are left in OUT_DIR. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
mode=$1 cmake=$2 build_dir=$3 out_dir=$4 level=$5 demo=${6:-}

# shellcheck source=../support/desktop.sh
. "$(dirname "$0")/../support/desktop.sh"
need_tools xvfb-run Xvfb xdotool xwininfo import convert compare

if [ -z "${VEXHOLD_E2E_PREFIX:-}" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/vexhold-e2e.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  install_build "$cmake" "$build_dir" "$work/prefix" textures/win.jpg
  mkdir -p "$out_dir"
  out_dir=$(cd "$out_dir" && pwd)
  echo "screenshots in $out_dir"
  VEXHOLD_E2E_PREFIX="$work/prefix" \
    attempts 2 "$work/elsewhere" "$0" "$mode" "$cmake" "$build_dir" "$out_dir" "$level" "$demo"
fi

prefix=$VEXHOLD_E2E_PREFIX
export QT_QPA_PLATFORM=xcb HOME=$VEXHOLD_E2E_HOME
export XDG_DATA_HOME=$HOME/data XDG_CONFIG_HOME=$HOME/config
cd "$VEXHOLD_E2E_HOME"
rm -f "$out_dir"/*.png

fail() {
  echo "FAIL: $*"
  # Keep this attempt's pictures beside the next attempt's.
  mkdir -p "$out_dir/failed"
  cp "$out_dir"/*.png "$out_dir/program.log" "$out_dir/failed/" 2>/dev/null || true
  exit 1
}
# waits up to $1 seconds for the command after it to succeed.
# Prints "x y width height" of a window on the screen.
height_is() { [ "$(geometry "$1" | cut -d' ' -f4)" -ge "$2" ] && [ "$(geometry "$1" | cut -d' ' -f4)" -le "$3" ]; }
# Prints the standard deviation (0..1) and the number of colours of a region of a shot.
region_stats() {  # shot x y width height
  convert "$out_dir/$1.png" -crop "$4x$5+$2+$3" +repage -format '%[fx:standard_deviation] %k' info:
}
# A region that shows a picture: a black window with a stray line of what was
# drawn before it has a few dozen colours, a textured 3D view thousands.
shows_picture() {  # shot x y width height
  local stats
  stats=$(region_stats "$@")
  awk -v s="${stats% *}" -v k="${stats#* }" 'BEGIN { exit !(s > 0.04 && k > 1000) }'
}
not_blank() {  # shot x y width height what
  echo "$6: standard deviation and colours: $(region_stats "$1" "$2" "$3" "$4" "$5")"
  shows_picture "$1" "$2" "$3" "$4" "$5" || fail "$6 looks blank"
}
# Width in pixels of the black ammunition bar on the launcher strip (client 480, 48).
ammo_bar() {  # shot
  convert "$out_dir/$1.png" -crop "300x1+$((3 + 480))+$((2 + 48 + 16))" +repage -fuzz 3% \
    -fill white -opaque black -fill black +opaque white -format '%[fx:round(mean*w)]' info:
}
# Root mean square difference (0..1) between a region of a shot and an
# installed picture stretched over it.
difference() {  # shot x y width height picture
  convert "$out_dir/$1.png" -crop "$4x$5+$2+$3" +repage "$out_dir/$1-region.png"
  convert "$6" -resize "$4x$5!" "$out_dir/reference.png"
  compare -metric RMSE "$out_dir/$1-region.png" "$out_dir/reference.png" null: 2>&1 |
    sed 's/.*(\(.*\)).*/\1/' || true
}

if [ "$mode" = demo ]; then
  "$prefix/bin/vexhold" --playdemo "$demo" "$level" >"$out_dir/program.log" 2>&1 &
else
  "$prefix/bin/vexhold" >"$out_dir/program.log" 2>&1 &
fi
pid=$!
trap 'kill $pid 2>/dev/null || true; tail -20 "$out_dir/program.log"' EXIT

launcher=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vexhold defender$' | head -1) ||
  fail "no launcher window"
echo "launcher window $launcher at $(geometry "$launcher")"

# Pause after a click, in seconds: sanitizer builds answer more slowly and
# set more through VEXHOLD_CLICK_PAUSE.
pause=${VEXHOLD_CLICK_PAUSE:-0.4}
# Clicks a point of the launcher's client area (the launcher sits at 3, 2).
click_launcher() {
  xdotool mousemove $((3 + $1)) $((2 + $2)) click 1
  sleep "$pause"
}

# Builds the level of LEVEL by clicks in the editor and saves it.
edit_level() {
  click_launcher $((448 + 56)) $((568 + 24))  # "Zelf level maken"
  local grid
  grid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Menu' | head -1) ||
    fail "no grid window after \"Zelf level maken\""
  sleep 1
  # ComboBox1 at 192, 32 (121 wide): open it at its arrow, take "Klein".
  click_launcher $((192 + 121 - 8)) $((32 + 10))
  xdotool mousemove $((3 + 192 + 20)) $((2 + 32 + 27)) click 1
  sleep "$pause"
  xdotool windowfocus "$grid"  # the grid window takes the size when it is active
  sleep 0.5
  # Scroll the grid to its top left corner: cell c of row r then has its top
  # left pixel on the screen at 51 + 50 c, 176 + 50 r.
  xdotool mousemove 500 400 click --repeat 12 4 click --repeat 12 6
  sleep 0.5
  cell() {  # row column
    xdotool mousemove $((51 + 50 * $2 + 25)) $((176 + 50 * $1 + 25))
    sleep 0.1
    xdotool click 1
    sleep "$pause"
  }
  click_launcher $((312 + 40)) $((16 + 16))  # "Startplaats"
  cell 2 0
  click_launcher $((432 + 40)) $((24 + 16))  # "Finish"
  cell 2 4
  sleep 0.5
  shot grid
  click_launcher $((24 + 80)) $((64 + 20))  # "Level opslaan"
  local dialog
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Level Opslaan$' | head -1) ||
    fail "no save dialog after \"Level opslaan\""
  xdotool windowfocus "$dialog"
  sleep 0.5
  shot save-dialog
  xdotool type --delay 20 "$HOME/edited"  # the dialog adds ".lvl"
  xdotool key Return
  wait_for 10 test -s "$HOME/edited.lvl" || fail "\"Level opslaan\" wrote no file"
  sleep 0.5
  cp "$HOME/edited.lvl" "$out_dir/"
  cmp "$HOME/edited.lvl" "$level" || fail "the saved level differs from $level"
  echo "saved level equals $level"
  click_launcher $((16 + 84)) $((8 + 20))  # "Start level"
}

if [ "$mode" = edit ]; then
  sleep 1
  shot launcher
  edit_level
elif [ "$mode" = play ]; then
  sleep 1
  shot launcher
  xdotool mousemove $((3 + 448 + 56)) $((2 + 512 + 24)) click 1  # "Level laden"
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Level Laden$' | head -1) ||
    fail "no file dialog after \"Level laden\""
  xdotool windowfocus "$dialog"
  sleep 0.5
  shot file-dialog
  xdotool type --delay 20 "$level"
  xdotool key Return
fi

wait_for 30 visible '^Ghoulcrypt$' || fail "no game window"
game=$(window '^Ghoulcrypt$')
read -r gx gy gw gh < <(geometry "$game")
echo "game window at $gx $gy, $gw x $gh"
[ "$gw" = 1029 ] && [ "$gh" = 587 ] || fail "the game window is $gw x $gh, not 1029 x 587"
wait_for 15 height_is "$launcher" 150 170 || fail "the launcher is not the strip: $(geometry "$launcher")"
echo "launcher strip: $(geometry "$launcher")"

# The first frames may still be on their way: wait until the view shows something.
view_drawn() {
  shot game
  shows_picture game "$gx" "$gy" "$gw" "$gh"
}
wait_for 20 view_drawn || true
not_blank game "$gx" "$gy" "$gw" "$gh" "the game view"

if [ "$mode" != demo ]; then
  # Keys and pointer go to the game window: without a window manager the
  # focus is set by hand and the pointer rests over the view.
  xdotool mousemove $((gx + gw / 2)) $((gy + gh / 2))
  # A window of ours that hides while it has the focus (the editor's grid,
  # a dialog) sends the focus back to the root window: set it until it stays.
  focused() {
    xdotool windowfocus "$game" 2>/dev/null || true
    sleep 0.3
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$game" ]
  }
  wait_for 10 focused || fail "the game window does not keep the focus (it is on \"$(xdotool getwindowfocus getwindowname 2>/dev/null)\")"
  sleep 0.5
  # Turn the view to the right with the mouse, fire, and turn back again.
  convert "$out_dir/game.png" -crop "${gw}x${gh}+$gx+$gy" +repage "$out_dir/game-view.png"
  view_turned() {
    shot turned
    convert "$out_dir/turned.png" -crop "${gw}x${gh}+$gx+$gy" +repage "$out_dir/turned-view.png"
    turned=$(compare -metric AE -fuzz 5% "$out_dir/game-view.png" "$out_dir/turned-view.png" null: 2>&1 || true)
    [ "${turned%%.*}" -gt 10000 ] 2>/dev/null
  }
  xdotool mousemove_relative 60 0
  started=$SECONDS
  wait_for 20 view_turned ||
    fail "the view did not turn with the mouse (the focus is on \"$(xdotool getwindowfocus getwindowname 2>/dev/null)\")"
  echo "pixels changed by the mouse turn: $turned (after $((SECONDS - started)) s)"
  xdotool mousedown 1
  sleep 1
  xdotool mouseup 1
  sleep 0.3
  shot fired
  before=$(ammo_bar game) after=$(ammo_bar fired)
  echo "ammunition bar: $before pixels wide before firing, $after after"
  [ "$after" -lt "$before" ] || fail "holding the mouse button did not fire"
  xdotool mousemove_relative -- -60 0
  sleep 0.5
  # Hold Up: the finish lies straight ahead of the start.
  xdotool keydown Up
  won=yes
  wait_for 20 height_is "$launcher" 900 1100 || won=no
  xdotool keyup Up
  [ $won = yes ] || { shot not-won; fail "holding Up did not reach the finish: $(geometry "$launcher")"; }
else
  sleep 3
  shot demo-playing
  wait_for 150 height_is "$launcher" 900 1100 || { shot not-won; fail "the demo did not reach the finish"; }
fi

read -r lx ly lw lh < <(geometry "$launcher")
echo "end screen: launcher at $lx $ly, $lw x $lh"
sleep 1
shot end-screen
visible '^Ghoulcrypt$' && fail "the game window is still shown on the end screen"
not_blank end-screen "$lx" "$ly" "$lw" "$((lh < 1024 - ly ? lh : 1024 - ly))" "the end screen"
# The end picture fills the top of the launcher (1009 x 760 on a 1009 wide
# client); it must be the win picture, not the game-over one.
textures=$prefix/share/vexhold/textures
win=$(difference end-screen "$lx" "$ly" "$lw" 760 "$textures/win.jpg")
lost=$(difference end-screen "$lx" "$ly" "$lw" 760 "$textures/game-over.jpg")
rm -f "$out_dir/reference.png" "$out_dir/end-screen-region.png"
echo "end picture differs from the win picture by $win, from the game-over picture by $lost"
awk -v w="$win" -v l="$lost" 'BEGIN { exit !(w < 0.1 && w < l) }' || fail "the end screen does not show the win picture"
# The score is dark red on a pure yellow label, a colour the end pictures do
# not use: its yellow area grows with the number of digits. "0" leaves about
# 500 pixels; the demo kills a zombie and ends with five digits (about 2600).
label=$(convert "$out_dir/end-screen.png" -crop "${lw}x300+$lx+$ly" +repage -fuzz 10% \
  -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" -format '%[fx:round(mean*w*h)]' info:)
least=$([ "$mode" = demo ] && echo 1500 || echo 200)
echo "score label: $label yellow pixels (at least $least expected)"
[ "$label" -ge "$least" ] || fail "the end screen does not show the score"
echo "screenshots in $out_dir"

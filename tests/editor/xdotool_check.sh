#!/usr/bin/env bash
# The level check and the grid's zoom in the installed program, by real
# clicks and keys under Xvfb (no window manager):
#
#   check: `vexhold --edit LEVEL` on a copy of a 5 x 5 level whose two east
#          columns are walled off, with door 1's trigger on cell (column 4,
#          row 0); "Controleren" on the strip must shade the reachable cells
#          and outline the trigger's cell, and an edit must take the marks
#          away again; the marks and a click are checked at 75 % too.
#   zoom:  `vexhold --edit LEVEL` on a copy of a "Heel groot" level: the
#          level area's frame must be in view whole, all four corners; at
#          100 % (Ctrl+0) it is not; "passend" (Ctrl+9) shows it whole
#          again; Ctrl++ and Ctrl+wheel zoom in; the title gains no "*".
#
# Every probe reads pixels of a screenshot; the screenshots are left in
# OUT_DIR, those of a failed attempt in OUT_DIR/failed.
#
# usage: xdotool_check.sh check|zoom CMAKE BUILD_DIR OUT_DIR LEVEL
# Exits 77 (skipped) when a tool or the art is missing.
set -euo pipefail
mode=$1 cmake=$2 build_dir=$3 out_dir=$4 level=$5

# shellcheck source=../support/desktop.sh
. "$(dirname "$0")/../support/desktop.sh"
need_tools xvfb-run Xvfb xdotool import convert

if [ -z "${VEXHOLD_E2E_PREFIX:-}" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/vexhold-check.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  install_build "$cmake" "$build_dir" "$work/prefix" menu/0.bmp
  mkdir -p "$out_dir"
  out_dir=$(cd "$out_dir" && pwd)
  level=$(cd "$(dirname "$level")" && pwd)/$(basename "$level")
  rm -rf "$out_dir/failed"
  echo "screenshots in $out_dir"
  VEXHOLD_E2E_PREFIX="$work/prefix" attempts 3 "$work/home" "$0" "$mode" "$cmake" "$build_dir" "$out_dir" "$level"
fi

prefix=$VEXHOLD_E2E_PREFIX
export QT_QPA_PLATFORM=xcb HOME=$VEXHOLD_E2E_HOME XDG_DATA_HOME=$VEXHOLD_E2E_HOME/data
export XDG_CONFIG_HOME=$VEXHOLD_E2E_HOME/config
cd "$HOME"
rm -f "$out_dir"/*.png "$out_dir/program.log"
pause=${VEXHOLD_CLICK_PAUSE:-0.4}
copy=$HOME/$(basename "$level")
cp "$level" "$copy"

fail() {
  echo "FAIL: $*"
  # Keep this attempt's pictures beside the next attempt's.
  mkdir -p "$out_dir/failed"
  cp "$out_dir"/*.png "$out_dir/program.log" "$out_dir/failed/" 2>/dev/null || true
  exit 1
}
focus() {  # window: without a window manager the focus is set by hand
  xdotool windowfocus "$1" 2>/dev/null || true
  step
}
# A point of the launcher strip's client area (the strip sits at 3, 2).
# The grid's canvas starts 1 pixel inside the grid window's client area at
# 50, 175. At zoom z (percent) cell (column c, row r) starts ceil(50 c z / 100)
# pixels right of it and ceil(50 r z / 100) below; a 5 x 5 level opens at 100 %.
zoom=100
cell_x() { echo $((51 + (50 * $1 * zoom + 99) / 100)); }
cell_y() { echo $((176 + (50 * $1 * zoom + 99) / 100)); }
# The middle of a cell at the zoom.
mid() { echo $((25 * zoom / 100)); }
# "r g b" of a pixel of a screenshot.
pixel() {  # shot x y
  convert "$out_dir/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:
}
# The colour tests, on "r g b".
shaded() { awk -v c="$1" 'BEGIN { split(c, p, " "); exit !(p[2] > p[1] + 20 && p[2] > p[3] + 20) }'; }
outlined() { awk -v c="$1" 'BEGIN { split(c, p, " "); exit !(p[1] > 180 && p[2] < 80 && p[3] < 80) }'; }
raised() { awk -v c="$1" 'BEGIN { split(c, p, " "); exit !(p[1] > 200 && p[2] > 150 && p[3] < 120) }'; }
frame_blue() { awk -v c="$1" 'BEGIN { split(c, p, " "); exit !(p[1] < 40 && p[2] > 60 && p[2] < 130 && p[3] > 200) }'; }
expect_pixel() {  # shot x y test what
  local got
  got=$(pixel "$1" "$2" "$3")
  echo "$5 at $2, $3: $got"
  "$4" "$got" || fail "$5: pixel $2, $3 of $1.png is $got"
}
expect_not_pixel() {  # shot x y test what
  local got
  got=$(pixel "$1" "$2" "$3")
  echo "$5 at $2, $3: $got"
  "$4" "$got" && fail "$5: pixel $2, $3 of $1.png is $got"
  return 0
}

"$prefix/bin/vexhold" --edit "$copy" >>"$out_dir/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
name=$(basename "$copy" | sed 's/\./\\./g')
grid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Menu .*$name\$" | head -1) ||
  fail "no grid window titled with the level after --edit"
step 2
focus "$grid"

if [ "$mode" = check ]; then
  shot opened
  # Before the check nothing is shaded.
  expect_not_pixel opened $(($(cell_x 1) + 25)) $(($(cell_y 3) + 25)) shaded "cell (1, 3) before the check"
  launcher $((24 + 80)) $((112 + 16))  # "Controleren"
  step 1
  # Columns 0 to 2 are reachable, columns 3 and 4 are not; the trigger's
  # cell (4, 0) is outlined in red just inside its edges. The same at 100 %
  # and, after Ctrl+- twice, at 75 %.
  expect_marks() {  # shot
    local at
    for at in "0 0" "1 3" "2 4" "2 0"; do
      set -- $at
      expect_pixel "$shot_name" $(($(cell_x "$1") + $(mid))) $(($(cell_y "$2") + $(mid))) shaded "reachable cell ($1, $2)"
    done
    for at in "3 2" "4 2"; do
      set -- $at
      expect_not_pixel "$shot_name" $(($(cell_x "$1") + $(mid))) $(($(cell_y "$2") + $(mid))) shaded \
        "walled-off cell ($1, $2)"
    done
    expect_pixel "$shot_name" $(($(cell_x 4) + 2)) $(($(cell_y 0) + $(mid))) outlined "the trigger's cell, west side"
    expect_pixel "$shot_name" $(($(cell_x 4) + $(mid))) $(($(cell_y 1) - 2)) outlined "the trigger's cell, south side"
    expect_not_pixel "$shot_name" $(($(cell_x 4) + 2)) $(($(cell_y 1) + $(mid))) outlined "cell (4, 1) below it"
  }
  shot_name=checked
  shot checked
  expect_marks
  focus "$grid"
  xdotool key ctrl+minus
  step
  xdotool key ctrl+minus
  step 1
  zoom=75
  shot_name=checked-75
  shot checked-75
  expect_marks
  # An edit at 75 %: "Verhogen" and a click on cell (1, 1). The cell drawn
  # there is raised, and the marks, which speak of the level as it was, go.
  launcher $((192 + 8)) $((56 + 12))  # "Verhogen"
  focus "$grid"
  xdotool mousemove $(($(cell_x 1) + $(mid))) $(($(cell_y 1) + $(mid)))
  step 0.2
  xdotool click 1
  step
  xdotool mousemove 700 600  # off the level: no highlight on the cell
  step 2
  shot edited
  expect_pixel edited $(($(cell_x 1) + $(mid))) $(($(cell_y 1) + $(mid))) raised "cell (1, 1) clicked at 75 %"
  for at in "0 1" "2 1" "1 0" "1 2"; do
    set -- $at
    expect_not_pixel edited $(($(cell_x "$1") + $(mid))) $(($(cell_y "$2") + $(mid))) raised "cell ($1, $2) beside it"
  done
  expect_not_pixel edited $(($(cell_x 1) + $(mid))) $(($(cell_y 3) + $(mid))) shaded "cell (1, 3) after an edit"
  expect_not_pixel edited $(($(cell_x 4) + 2)) $(($(cell_y 0) + $(mid))) outlined "the trigger's cell after an edit"
  echo "Controleren marked the grid at 100 % and at 75 %; a click at 75 % raised its cell; the marks went"
else
  # The blue frame's extent along the row and the column 10 pixels inside
  # its top-left corner: the first and last frame-blue pixel within the grid
  # window, as "first last".
  blue_span() {  # shot row|column at from to
    local geometry
    if [ "$2" = row ]; then geometry="$(($5 - $4))x1+$4+$3"; else geometry="1x$(($5 - $4))+$3+$4"; fi
    convert "$out_dir/$1.png" -crop "$geometry" +repage txt:- |
      awk -v from="$4" -v along="$2" 'NR > 1 {
        split($1, xy, "[,:]"); i = (along == "row" ? xy[1] : xy[2]) + from
        gsub(/[()]/, "", $2); split($2, c, ",")
        if (c[1] < 40 && c[2] > 60 && c[2] < 130 && c[3] > 200) { if (first == "") first = i; last = i }
      } END { print first, last }'
  }
  # The frame is in view whole when its right and bottom edges are found
  # (from the row and the column 10 pixels inside its top-left corner) and
  # its lines meet at all four corners. Sets `right` and `bottom`.
  corners() { echo "52 186" "62 177" "$right 186" "$((right - 10)) 177" "52 $((bottom - 10))" \
    "62 $bottom" "$right $((bottom - 10))" "$((right - 10)) $bottom"; }
  frame_in_view() {  # shot
    local across down x y
    across=$(blue_span "$1" row 186 51 1009)
    down=$(blue_span "$1" column 61 176 730)
    echo "$1: frame from x ${across:-none}, from y ${down:-none}"
    right=${across#* } bottom=${down#* }
    [ -n "$right" ] && [ -n "$bottom" ] || return 1
    while read -r x y; do
      frame_blue "$(pixel "$1" "$x" "$y")" || return 1
    done < <(corners | xargs -n 2)
  }
  expect_corners() {  # shot
    frame_in_view "$1" || true
    [ -n "$right" ] && [ -n "$bottom" ] || fail "no frame on $1.png"
    local x y
    while read -r x y; do
      expect_pixel "$1" "$x" "$y" frame_blue "frame near a corner"
    done < <(corners | xargs -n 2)
    # A square area: as wide as high, to a pixel.
    local skew=$((right - 51 - (bottom - 176)))
    [ $skew -ge -1 ] && [ $skew -le 1 ] || fail "the frame ends at x $right and y $bottom: not square"
    echo "$1: the frame is whole in view, $((right - 50)) pixels each way"
  }
  shot opened
  expect_corners opened
  xdotool key ctrl+0
  step 1
  shot hundred
  if frame_in_view hundred; then fail "at 100 % the whole Heel groot area is in view"; fi
  echo "at 100 % the area is shown from its corner"
  xdotool key ctrl+9
  step 1
  shot fitted
  expect_corners fitted
  # Ctrl++ (Shift and = on this keyboard) steps in; Ctrl+9 fits again.
  xdotool key ctrl+plus
  step 1
  shot plus
  if frame_in_view plus; then fail "Ctrl++ did not zoom in"; fi
  xdotool key ctrl+9
  step 1
  frame_in_view_again() { shot refitted && frame_in_view refitted; }
  frame_in_view_again || fail "Ctrl+9 after Ctrl++ did not fit the area again"
  # Ctrl+wheel over the middle of the area zooms in: the frame leaves the view.
  xdotool mousemove 300 400 keydown ctrl click 4 click 4 keyup ctrl
  step 1
  shot wheeled
  if frame_in_view wheeled; then fail "Ctrl+wheel did not zoom in"; fi
  # Zooming is looking, not editing: the title shows no unsaved change.
  title=$(xdotool getwindowname "$grid")
  case $title in *"*") fail "the title shows an unsaved change after zooming: \"$title\"" ;; esac
  echo "after zooming the title is \"$title\""
  echo "the Heel groot area is in view whole, after --edit and after Ctrl+9"
fi
focus "$grid"
xdotool key ctrl+q
step 1
# Unsaved changes ask first: the answer is not to save.
if kill -0 $pid 2>/dev/null; then
  xdotool key Escape 2>/dev/null || true
  kill $pid 2>/dev/null || true
fi
trap - EXIT
echo "screenshots in $out_dir"

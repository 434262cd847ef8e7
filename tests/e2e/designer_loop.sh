#!/usr/bin/env bash
# The designer's loop with the installed program, driven as a user drives it
# under Xvfb (no window manager): `vexhold --edit` on a copy of a sample
# level; Ctrl+S writes the same bytes; a click paints a cell and the grid
# window's title gains "*"; F5 plays the level and Escape returns to the
# grid with the "*" still there; Ctrl+Q asks before quitting (Escape keeps
# the program); a kill -9 after the change and a new `vexhold --edit` offer
# the recovery copy, "Herstellen" brings the change back, Ctrl+S saves it and
# removes the copy; Ctrl+Q then quits without a question.
#
# usage: designer_loop.sh CMAKE BUILD_DIR OUT_DIR
# Screenshots are left in OUT_DIR. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
cmake=$1 build_dir=$2 out_dir=$3

# shellcheck source=../support/desktop.sh
. "$(dirname "$0")/../support/desktop.sh"
need_tools xvfb-run Xvfb xdotool xwininfo import convert

if [ -z "${VEXHOLD_E2E_PREFIX:-}" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/vexhold-loop.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  install_build "$cmake" "$build_dir" "$work/prefix" textures/win.jpg
  mkdir -p "$out_dir"
  out_dir=$(cd "$out_dir" && pwd)
  echo "screenshots in $out_dir"
  VEXHOLD_E2E_PREFIX="$work/prefix" attempts 2 "$work/home" "$0" "$cmake" "$build_dir" "$out_dir"
fi

prefix=$VEXHOLD_E2E_PREFIX
export QT_QPA_PLATFORM=xcb HOME=$VEXHOLD_E2E_HOME XDG_DATA_HOME=$VEXHOLD_E2E_HOME/data
cd "$HOME"
rm -f "$out_dir"/*.png
recovery=$XDG_DATA_HOME/vexhold/recovery
sample=$prefix/share/vexhold/levels/1-de-gang.lvl
level=$HOME/gang.lvl
cp "$sample" "$level"

fail() {
  echo "FAIL: $*"
  exit 1
}
gone() { ! visible "$1"; }
pause=${VEXHOLD_CLICK_PAUSE:-0.4}
title_of() { xdotool getwindowname "$1" 2>/dev/null; }
copies() { ls "$recovery"/*.lvl 2>/dev/null | wc -l; }
has_copy() { [ "$(copies)" -gt 0 ]; }
no_copy() { [ "$(copies)" = 0 ]; }
focus() {  # window: without a window manager the focus is set by hand
  xdotool windowfocus "$1" 2>/dev/null || true
  sleep 0.3
}

start_editor() {
  "$prefix/bin/vexhold" --edit "$level" >>"$out_dir/program.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; tail -20 "$out_dir/program.log"' EXIT
}

# --- open, save unchanged ---------------------------------------------------------
start_editor
grid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Menu .*gang\.lvl$' | head -1) ||
  fail "no grid window titled with the level after --edit"
launcher=$(window '^Vexhold defender$')
[ -n "$launcher" ] || fail "no launcher strip"
echo "grid window: \"$(title_of "$grid")\""
sleep 1
shot opened
before=$(stat -c %y "$level")
sleep 1.1  # a later save must give a later time
focus "$grid"
xdotool key ctrl+s
saved_again() { [ "$(stat -c %y "$level")" != "$before" ]; }
wait_for 10 saved_again || fail "Ctrl+S did not write the level"
cmp "$level" "$sample" || fail "Ctrl+S on an unchanged level changed its bytes"
echo "Ctrl+S wrote the same bytes as the sample"
sleep 0.3
shot saved

# --- a click paints a cell; the title gains "*"; the copy follows ---------------------
# "Verhogen" on the launcher strip (client 192, 56), then cell (1, 1) of the
# grid scrolled to its corner (top left pixel of cell c, r: 51 + 50c, 176 + 50r).
xdotool mousemove $((3 + 192 + 10)) $((2 + 56 + 12)) click 1
sleep "$pause"
xdotool mousemove $((51 + 50 + 25)) $((176 + 50 + 25))
sleep 0.2
xdotool click 1
sleep "$pause"
starred() { title_of "$grid" | grep -q 'gang\.lvl\*$'; }
wait_for 5 starred || { shot not-starred; fail "the title shows no unsaved change: \"$(title_of "$grid")\""; }
echo "after a click: \"$(title_of "$grid")\""
shot painted
changed=$SECONDS
wait_for 6 has_copy || fail "no recovery copy within 5 s of the change"
echo "recovery copy after about $((SECONDS - changed)) s: $(ls "$recovery")"

# --- F5 plays; Escape comes back --------------------------------------------------------
focus "$grid"
xdotool key F5
wait_for 20 visible '^Ghoulcrypt$' || fail "F5 showed no game window"
game=$(window '^Ghoulcrypt$')
sleep 2
shot playing
gone '^Menu ' || fail "the grid still shows during the game"
focus "$game"
xdotool keydown Escape
sleep 0.5
xdotool keyup Escape
wait_for 15 gone '^Ghoulcrypt$' || { shot escape; fail "Escape did not end the test game"; }
wait_for 10 visible '^Menu .*gang\.lvl\*$' || { shot escape; fail "Escape did not come back to the grid with the change"; }
kill -0 $pid || fail "the program ended on Escape"
grid=$(window '^Menu .*gang\.lvl\*$')
sleep 0.5
shot back-in-editor
echo "back in the editor: \"$(title_of "$grid")\""

# --- Ctrl+Q asks; Escape on the question keeps the program ---------------------------------
focus "$grid"
xdotool key ctrl+q
wait_for 10 visible '^Vexhold$' || { shot no-question; fail "Ctrl+Q with unsaved changes did not ask"; }
sleep 0.5
shot quit-question
question=$(window '^Vexhold$')
focus "$question"
xdotool key Escape  # "Annuleren"
wait_for 10 gone '^Vexhold$' || fail "the question did not go on Escape"
sleep 0.5
kill -0 $pid || fail "Annuleren quit the program"
visible '^Menu .*gang\.lvl\*$' || fail "Annuleren lost the editor"
echo "Ctrl+Q asked; Annuleren kept the program and the change"

# --- kill -9 and the recovery copy ------------------------------------------------------------
kill -9 $pid
wait $pid 2>/dev/null || true
has_copy || fail "the recovery copy did not survive the kill"
cmp -s "$level" "$sample" || fail "the level file changed without a save"
start_editor
wait_for 30 visible 'herstel$' || { shot no-recovery; fail "the new editor did not offer the recovery copy"; }
sleep 0.5
shot recovery-question
focus "$(window 'herstel$')"
xdotool key Return  # "Herstellen", the default button
wait_for 10 gone 'herstel$' || fail "the recovery question did not go"
wait_for 10 visible '^Menu .*gang\.lvl\*$' || { shot restored; fail "Herstellen did not bring the change back"; }
grid=$(window '^Menu .*gang\.lvl\*$')
sleep 0.5
shot restored
focus "$grid"
xdotool key ctrl+s
wait_for 10 visible '^Menu .*gang\.lvl$' || fail "Ctrl+S did not clear the star"
wait_for 10 no_copy || fail "the recovery copy stayed after the save"
cmp -s "$level" "$sample" && fail "the restored change was not saved"
echo "Herstellen and Ctrl+S saved the change; the copy is gone"
shot saved-restored
focus "$(window '^Menu .*gang\.lvl$')"
xdotool key ctrl+q
wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || fail "Ctrl+Q without unsaved changes did not quit"
trap - EXIT
echo "screenshots in $out_dir"

#!/usr/bin/env bash
# The player's comforts in the installed program, under Xvfb and without a
# window manager, driven by xdotool:
#
#   tap:     `vexhold LEVEL`; one quick tap of Escape (press and release
#            between two frames) must end the program.
#   click:   `vexhold --record DEMO LEVEL`; one quick click must show in the
#            demo as exactly one frame with the button held, then Escape.
#   pictures: the weapon held before a wall (LEVEL has one ahead of the
#            start) and, with full screen in the options file, the game over
#            the whole screen with the heads-up strip drawn over it; then P
#            and the "Gepauzeerd" screen. Screenshots for a person to look at.
#
# usage: comfort_session.sh tap|click|pictures CMAKE BUILD_DIR OUT_DIR LEVEL
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail
mode=$1 cmake=$2 build_dir=$3 out_dir=$4 level=$5

# shellcheck source=../support/desktop.sh
. "$(dirname "$0")/../support/desktop.sh"
need_tools xvfb-run Xvfb xdotool xwininfo import convert

if [ -z "${VEXHOLD_E2E_PREFIX:-}" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/vexhold-e2e.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  install_build "$cmake" "$build_dir" "$work/prefix" textures/win.jpg
  mkdir -p "$out_dir"
  out_dir=$(cd "$out_dir" && pwd)
  echo "screenshots in $out_dir"
  VEXHOLD_E2E_PREFIX="$work/prefix" attempts 2 "$work/elsewhere" "$0" "$mode" "$cmake" "$build_dir" "$out_dir" "$level"
fi

prefix=$VEXHOLD_E2E_PREFIX
export QT_QPA_PLATFORM=xcb HOME=$VEXHOLD_E2E_HOME XDG_CONFIG_HOME=$VEXHOLD_E2E_HOME/.config
cd "$VEXHOLD_E2E_HOME"
rm -f "$out_dir"/*.png "$out_dir"/*.demo
rm -rf "$XDG_CONFIG_HOME"

fail() {
  echo "FAIL: $*"
  exit 1
}
running() { kill -0 "$pid" 2>/dev/null; }
stopped() { ! running; }

if [ "$mode" = pictures ]; then
  mkdir -p "$XDG_CONFIG_HOME/vexhold"
  printf '[window]\nfullScreen=true\n' >"$XDG_CONFIG_HOME/vexhold/vexhold.ini"
fi

demo=$out_dir/click.demo
if [ "$mode" = click ]; then
  "$prefix/bin/vexhold" --record "$demo" "$level" >"$out_dir/program.log" 2>&1 &
else
  "$prefix/bin/vexhold" "$level" >"$out_dir/program.log" 2>&1 &
fi
pid=$!
trap 'kill $pid 2>/dev/null || true; tail -20 "$out_dir/program.log"' EXIT

wait_for 30 visible '^Ghoulcrypt$' || fail "no game window"
game=$(window '^Ghoulcrypt$')
read -r gx gy gw gh < <(geometry "$game")
echo "game window at $gx $gy, $gw x $gh"
xdotool mousemove $((gx + gw / 2)) $((gy + gh / 2))
focused() {
  xdotool windowfocus "$game" 2>/dev/null || true
  sleep 0.3
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$game" ]
}
wait_for 10 focused || fail "the game window does not keep the focus"
sleep 1

case $mode in
  tap)
    # xdotool's key sends press and release at once: both fall between two frames.
    xdotool key Escape
    wait_for 10 stopped || fail "a quick tap of Escape did not end the game"
    echo "a tap of Escape ended the game"
    ;;
  click)
    frames_before=$(($(wc -l <"$demo")))
    xdotool click 1
    sleep 1
    xdotool key Escape
    wait_for 10 stopped || fail "Escape did not end the recorded game"
    cp "$demo" "$out_dir/recorded.demo"
    # Field 5 of a frame line is the first button.
    firing=$(awk 'NR > 1 && $5 == 1' "$demo" | wc -l)
    echo "frames recorded: $(($(wc -l <"$demo") - 1)) (before the click: $((frames_before - 1))), firing: $firing"
    [ "$firing" -eq 1 ] || fail "a quick click shows in $firing frames of the demo, not one"
    ;;
  pictures)
    [ "$gw" -ge 1280 ] && [ "$gh" -ge 1000 ] || fail "full screen gave a window of $gw x $gh"
    # Walk into the wall ahead and stand there.
    xdotool keydown Up
    sleep 2
    xdotool keyup Up
    sleep 1
    shot weapon-at-wall-full-screen
    # The heads-up strip over the top left, the launcher's strip hidden under
    # the game: its green health bar and yellow score label.
    colour_pixels() {  # shot colour
      convert "$out_dir/$1.png" -crop "800x140+0+0" +repage -fuzz 10% \
        -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
    }
    green=$(colour_pixels weapon-at-wall-full-screen "#00FF00")
    yellow=$(colour_pixels weapon-at-wall-full-screen "#FFFF00")
    echo "over the game: $green pixels of the health bar, $yellow of the score label"
    [ "$green" -ge 1000 ] && [ "$yellow" -ge 20 ] || fail "no heads-up strip over the full-screen game"
    # The launcher's own strip ends in a white band 132 to 158 pixels down; the
    # game covers it.
    white=$(convert "$out_dir/weapon-at-wall-full-screen.png" -crop "900x20+0+136" +repage -fuzz 3% \
      -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:)
    echo "white pixels where the launcher's strip would end: $white"
    [ "$white" -lt 1000 ] || fail "the launcher's strip lies over the full-screen game"
    xdotool key p
    sleep 1
    shot paused
    running || fail "the game ended on P"
    xdotool key p
    sleep 0.5
    xdotool key Escape
    wait_for 10 stopped || fail "Escape did not end the game"
    ;;
esac
echo "screenshots in $out_dir"

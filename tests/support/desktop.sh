# Sourced by the desktop sessions of tests/e2e and tests/editor: what they all
# do before the first click. A missing tool or missing art skips a session
# (exit 77); a build that does not install fails it.

# need_tools TOOL...
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || {
      echo "skipped: $tool is missing"
      exit 77
    }
  done
}

# install_build CMAKE BUILD_DIR PREFIX ART: installs the build into PREFIX, as
# a user's `cmake --install` would; ART is a file under share/vexhold that the
# session cannot do without.
install_build() {
  local cmake=$1 build_dir=$2 prefix=$3 art=$4
  "$cmake" --install "$build_dir" --prefix "$prefix" >"$prefix.install.log" 2>&1 || {
    cat "$prefix.install.log"
    echo "FAIL: the build does not install"
    exit 1
  }
  [ -f "$prefix/share/vexhold/$art" ] || {
    echo "skipped: the build has no $art to install"
    exit 77
  }
}

# wait_for SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds;
# fails when SECONDS have passed first.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}

# attempts COUNT HOME COMMAND...: runs COMMAND under an Xvfb of its own until
# it passes, and ends the script with its outcome. Each attempt starts in an
# empty HOME (handed over as VEXHOLD_E2E_HOME): no settings, no recovery copy
# and no saved level from an attempt stopped mid-way, which the next one
# would trip over (a save would ask whether to replace the file). A session
# that a busy machine outran is tried again at half the pace
# (VEXHOLD_CLICK_PAUSE, 0.4 s to begin with).
attempts() {
  local count=$1 home=$2 attempt pause=${VEXHOLD_CLICK_PAUSE:-0.4}
  shift 2
  for attempt in $(seq "$count"); do
    rm -rf "$home"
    mkdir -p "$home"
    VEXHOLD_E2E_HOME=$home VEXHOLD_CLICK_PAUSE=$pause xvfb-run -a -s "-screen 0 1280x1024x24" "$@" && exit 0
    echo "attempt $attempt failed (pause $pause s)"
    pause=$(awk "BEGIN { print 2 * $pause }")
  done
  exit 1
}

# What the sessions do on the screen. `shot NAME` saves the whole screen as
# OUT_DIR/NAME.png (the session sets out_dir); `step [SECONDS]` waits a
# moment scaled by the session's pause (0.3 s at a pause of 0.3).
shot() { import -window root "$out_dir/$1.png"; }
step() { sleep "$(awk "BEGIN { print ${1:-0.3} * $pause / 0.3 }")"; }
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
visible() { [ -n "$(window "$1")" ]; }
# geometry WINDOW: its x, y, width and height on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# launcher X Y: a click on that point of the launcher's client area (the
# launcher sits at 3, 2 without a window manager).
launcher() { xdotool mousemove $((3 + $1)) $((2 + $2)) click 1; step; }
# pick LEFT TOP WIDTH INDEX: opens the launcher's combo box there by its
# arrow and picks item INDEX.
pick() {
  launcher $(($1 + $3 - 8)) $(($2 + 10))
  step 0.3
  xdotool mousemove $((3 + $1 + 20)) $((2 + $2 + 27 + 14 * $4)) click 1
  step
}

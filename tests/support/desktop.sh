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

#!/usr/bin/env bash
# Instructions per drawn frame of one case, counted by callgrind over the whole
# process (the game's thread and llvmpipe's rasteriser threads with their
# compiled shaders) under Xvfb: the difference between a run of FEW and one of
# MANY frames, divided by the difference in frames, so start-up drops out. Unlike
# frames a second, the count does not move with the load of a shared machine.
#
#   bench/callgrind-frames.sh [start|overview] [full|empty] [FEW] [MANY]
#   (default: overview full 5 25; build vexhold-bench first; needs valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
view="${1:-overview}"
which="${2:-full}"
few="${3:-5}"
many="${4:-25}"
bench="$(realpath "${VEXHOLD_BENCH:-build/default/bench/game/vexhold-bench}")"
if ! command -v valgrind >/dev/null; then
  echo "callgrind-frames: valgrind is not installed" >&2
  exit 1
fi
if [ ! -x "$bench" ]; then
  echo "callgrind-frames: $bench not found; build the vexhold-bench target" >&2
  exit 1
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# Mesa keeps compiled shaders on disk: the first run would compile them and the
# second find them, which alone moves the figure by tens of millions.
export MESA_SHADER_CACHE_DISABLE=true
count() { # frames -> total instructions of every thread
  (cd "$(dirname "$bench")" &&
    xvfb-run -a -s "-screen 0 1600x1000x24" valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" \
      "$bench" --draw-only "$view" "$which" 3600 "$1" >/dev/null 2>&1)
  cat "$out"/cg."$1"* | awk '/^summary:/ {s += $2} END {printf "%.0f\n", s}'
}
a="$(count "$few")"
b="$(count "$many")"
echo "instructions_per_frame_${view}_${which}: $(((b - a) / (many - few)))"

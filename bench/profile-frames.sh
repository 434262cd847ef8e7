#!/usr/bin/env bash
# Where the frames of one case go, by thread and by library: perf samples the
# whole process (the game's thread and llvmpipe's rasteriser threads, whose
# fragment shaders show as [JIT]) while vexhold-bench draws only that case
# under Xvfb. LP_NUM_THREADS sets the number of rasteriser threads.
#
#   bench/profile-frames.sh [start|overview] [full|empty] [SECONDS]
#   (default: overview full 8; build vexhold-bench first; needs perf from linux-perf)
set -euo pipefail
cd "$(dirname "$0")/.."
view="${1:-overview}"
which="${2:-full}"
seconds="${3:-8}"
bench="$(realpath "${VEXHOLD_BENCH:-build/default/bench/game/vexhold-bench}")"
if ! command -v perf >/dev/null; then
  echo "profile-frames: perf is not installed (apt-get install linux-perf)" >&2
  exit 1
fi
if [ ! -x "$bench" ]; then
  echo "profile-frames: $bench not found; build the vexhold-bench target" >&2
  exit 1
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# The bench finds its art relative to the build; run it from its own folder.
(cd "$(dirname "$bench")" &&
  perf record -q -F 1999 -o "$out/perf.data" -- xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$bench" --draw-only "$view" "$which" "$seconds")
echo "# samples by thread"
perf report -i "$out/perf.data" --sort comm --stdio 2>/dev/null | grep -v '^#' | grep -v '^$' | head -8
echo "# samples by thread and library"
perf report -i "$out/perf.data" --sort comm,dso --stdio 2>/dev/null | grep -v '^#' | grep -v '^$' | head -12
echo "# the game's thread by function"
perf report -i "$out/perf.data" --comm vexhold-bench --sort sym --stdio 2>/dev/null | grep -v '^#' |
  grep -v '^$' | head -15

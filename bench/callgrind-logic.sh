#!/usr/bin/env bash
# Instructions of one frame of game logic (modelupdate + Input, no drawing) on
# bench/levels/full.lvl with all seven enemies spawned and walking, counted by
# callgrind over a number of frames and divided by it.
#
#   bench/callgrind-logic.sh [FRAMES]     (default 200; build vexhold-bench first)
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-200}"
bench="${VEXHOLD_BENCH:-build/default/bench/game/vexhold-bench}"
if ! command -v valgrind >/dev/null; then
  echo "callgrind-logic: valgrind is not installed" >&2
  exit 1
fi
if [ ! -x "$bench" ]; then
  echo "callgrind-logic: $bench not found; build the vexhold-bench target" >&2
  exit 1
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='vex::bench::oneLogicFrame(*)' \
  "$bench" --logic-frames "$frames" >/dev/null 2>"$out/valgrind.log" || {
  cat "$out/valgrind.log" >&2
  exit 1
}
total="$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out/callgrind.out")"
if [ -z "$total" ]; then
  total="$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/callgrind.out")"
fi
echo "logic_ir_per_frame: $((total / frames))"

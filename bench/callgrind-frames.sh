#!/usr/bin/env bash
# Instructions per drawn frame of one case, counted by callgrind over the whole
# process (the game's thread and llvmpipe's rasteriser threads with their
# compiled shaders) under Xvfb: the difference between a run of FEW and one of
# MANY frames, divided by the difference in frames, so start-up drops out. Unlike
# frames a second, the count does not move with the load of a shared machine.
#
# With `shaders` it also tells how often each of llvmpipe's compiled shaders
# ran per frame and the instructions it spent. A fragment shader runs once per
# block of 4 x 4 pixels per triangle touching it, so its calls say how much of
# the picture the rasteriser shades, hidden blocks and the edges of small
# triangles included (the bench's picture, 1029 x 587, has 37 926 blocks).
# Compiled code has no names: a shader is known by which case it grows with.
#
#   bench/callgrind-frames.sh [start|overview] [full|empty] [FEW] [MANY] [shaders]
#   (default: overview full 5 25; build vexhold-bench first; needs valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
view="${1:-overview}"
which="${2:-full}"
few="${3:-5}"
many="${4:-25}"
shaders="${5:-}"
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
# frames (counted already) -> per compiled function "name own-instructions calls",
# summed over threads. Compiled code lies in no file: callgrind's object "???".
# A cost line right after "calls=" is the call's inclusive cost, any other one
# the function's own.
compiled() {
  cat "$out"/cg."$1"* | awk '
    /^ob=/ { o = $1; sub(/^ob=/, "", o); if (NF > 1) objects[o] = $2; object = o; next }
    /^cob=/ { o = $1; sub(/^cob=/, "", o); if (NF > 1) objects[o] = $2; calleeObject = o; next }
    /^fn=/ { f = $1; sub(/^fn=/, "", f); if (NF > 1) names[f] = $2; fn = f; home[f] = object; calleeObject = object; next }
    /^cfn=/ { f = $1; sub(/^cfn=/, "", f); if (NF > 1) names[f] = $2; callee = f
              if (!(f in home)) home[f] = calleeObject; calleeObject = object; next }
    /^calls=/ { split($1, c, "="); calls[callee] += c[2]; inclusive = 1; next }
    /^[0-9+*-]/ { if (inclusive) { inclusive = 0; next } own[fn] += $2; next }
    END { for (f in own) if (objects[home[f]] == "???") print names[f], own[f], calls[f] + 0 }' |
    awk '{ own[$1] += $2; calls[$1] += $3 } END { for (n in own) print n, own[n], calls[n] }' | sort
}
a="$(count "$few")"
b="$(count "$many")"
echo "instructions_per_frame_${view}_${which}: $(((b - a) / (many - few)))"
if [ "$shaders" = shaders ]; then
  compiled "$few" >"$out/few"
  compiled "$many" >"$out/many"
  echo "# compiled function: million instructions and calls per frame"
  join -a 2 -e 0 -o 0,1.2,1.3,2.2,2.3 "$out/few" "$out/many" |
    awk -v frames=$((many - few)) '{ printf "%s %.2f %d\n", $1, ($4 - $2) / frames / 1e6, ($5 - $3) / frames }' |
    sort -k2,2 -g -r | awk '$2 > 0.05 { printf "%s %.2f M %d calls\n", $1, $2, $3 }' | head -8
fi

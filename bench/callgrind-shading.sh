#!/usr/bin/env bash
# How often each compiled shader of llvmpipe runs per drawn frame, and the
# instructions it spends, counted by callgrind over every thread under Xvfb:
# the difference between a run of FEW and one of MANY frames, divided by the
# difference in frames. A fragment shader runs once per block of 4 x 4 pixels
# per triangle touching it, so its calls say how much of the picture the
# rasteriser shades, hidden blocks and the edges of small triangles included
# (the bench's picture, 1029 x 587, has 37 926 blocks). Compiled code has no
# names: a shader is known by which case it grows with (see the README).
#
#   bench/callgrind-shading.sh [start|overview] [full|empty] [FEW] [MANY]
#   (default: overview full 5 25; build vexhold-bench first; needs valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
view="${1:-overview}"
which="${2:-full}"
few="${3:-5}"
many="${4:-25}"
bench="$(realpath "${VEXHOLD_BENCH:-build/default/bench/game/vexhold-bench}")"
if ! command -v valgrind >/dev/null; then
  echo "callgrind-shading: valgrind is not installed" >&2
  exit 1
fi
if [ ! -x "$bench" ]; then
  echo "callgrind-shading: $bench not found; build the vexhold-bench target" >&2
  exit 1
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# A run that finds shaders compiled by the one before would place them elsewhere.
export MESA_SHADER_CACHE_DISABLE=true
# frames -> per compiled function: "name self-instructions calls", summed over threads
count() {
  (cd "$(dirname "$bench")" &&
    xvfb-run -a -s "-screen 0 1600x1000x24" valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" \
      "$bench" --draw-only "$view" "$which" 3600 "$1" >/dev/null 2>&1)
  # Compiled code lies in no file: callgrind's object "???". A cost line right
  # after "calls=" is the call's inclusive cost, any other one the function's own.
  cat "$out"/cg."$1"* | awk '
    /^ob=/ { o = $1; sub(/^ob=/, "", o); if (NF > 1) objects[o] = $2; object = o; next }
    /^cob=/ { o = $1; sub(/^cob=/, "", o); if (NF > 1) objects[o] = $2; calleeObject = o; next }
    /^fn=/ { f = $1; sub(/^fn=/, "", f); if (NF > 1) names[f] = $2; fn = f; home[f] = object; calleeObject = object; next }
    /^cfn=/ { f = $1; sub(/^cfn=/, "", f); if (NF > 1) names[f] = $2; callee = f
              if (!(f in home)) home[f] = calleeObject; calleeObject = object; next }
    /^calls=/ { split($1, c, "="); calls[callee] += c[2]; inclusive = 1; next }
    /^[0-9+*-]/ { if (inclusive) { inclusive = 0; next } own[fn] += $2; next }
    /^(summary|totals):/ { next }
    END { for (f in own) if (objects[home[f]] == "???") print names[f], own[f], calls[f] + 0 }' |
    awk '{ own[$1] += $2; calls[$1] += $3 } END { for (n in own) print n, own[n], calls[n] }'
}
count "$few" | sort >"$out/few"
count "$many" | sort >"$out/many"
join -a 2 -e 0 -o 0,1.2,1.3,2.2,2.3 "$out/few" "$out/many" |
  awk -v frames=$((many - few)) '{ printf "%s %.2f %d\n", $1, ($4 - $2) / frames / 1e6, ($5 - $3) / frames }' |
  sort -k2,2 -g -r | head -8 |
  awk -v c="${view}_${which}" 'BEGIN { printf "# %s: compiled function, million instructions and calls per frame\n", c }
    $2 > 0.05 { printf "%s %.2f M %d calls\n", $1, $2, $3 }'

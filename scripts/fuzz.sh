#!/usr/bin/env bash
# Builds one libFuzzer target with the fuzz preset and runs it for a while.
#   scripts/fuzz.sh fuzz_bmp 60
# The corpus lives in build/fuzz/corpus/TARGET and starts from the sample
# files under tests/data (tests/data/fuzz-seeds/TARGET for the readers whose
# files have no other samples there). A crash (or leak, timeout, memory blow-up) makes
# the script fail and copies the input into tests/data/fuzz-regressions/
# TARGET, where the regression tests read it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: scripts/fuzz.sh TARGET SECONDS}"
seconds="${2:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target" -j2

case "$target" in
  fuzz_level_reader) seeds=(tests/data/levels/*.lvl) ;;
  fuzz_bmp) seeds=(tests/data/pictures/*.bmp) ;;
  fuzz_pcx) seeds=(tests/data/pictures/*.pcx) ;;
  fuzz_png) seeds=(tests/data/pictures/*.png) ;;
  fuzz_jpeg) seeds=(tests/data/pictures/*.jpg) ;;
  fuzz_demo) seeds=(tests/data/game/*.demo) ;;
  *) seeds=() ;;
esac
seeds+=(tests/data/fuzz-seeds/"$target"/*)
corpus="build/fuzz/corpus/$target"
artifacts="build/fuzz/artifacts/$target"
regressions="tests/data/fuzz-regressions/$target"
mkdir -p "$corpus" "$artifacts"
rm -f "$artifacts"/*
for seed in "${seeds[@]}" "$regressions"/*; do
  [ -f "$seed" ] && cp -n "$seed" "$corpus/" || true
done

status=0
"build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" || status=$?

if [ "$status" -ne 0 ]; then
  mkdir -p "$regressions"
  found=0
  for crasher in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-* "$artifacts"/slow-unit-*; do
    [ -f "$crasher" ] || continue
    cp "$crasher" "$regressions/"
    echo "kept $crasher in $regressions/" >&2
    found=1
  done
  [ "$found" -eq 1 ] || echo "$target failed (status $status) without leaving an input" >&2
  exit 1
fi

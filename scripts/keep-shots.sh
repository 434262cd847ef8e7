#!/usr/bin/env bash
# Keeps the screenshots of the desktop tests where a developer can open them
# after the build folders are gone: every build/PRESET/e2e-shots is copied to
# ROOT/DATE-COMMIT/PRESET/, with an index.html that shows them all, and
# ROOT/latest points at the newest run. The ten newest runs are kept.
#
# usage: scripts/keep-shots.sh [ROOT]
# ROOT defaults to $VEXHOLD_SHOTS_DIR, else /var/tmp/vexhold-shots.
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-${VEXHOLD_SHOTS_DIR:-/var/tmp/vexhold-shots}}
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
run="$root/$(date -u +%Y%m%d-%H%M%S)-$commit"

found=0
for shots in build/*/e2e-shots; do
  [ -d "$shots" ] || continue
  preset=$(basename "$(dirname "$shots")")
  mkdir -p "$run/$preset"
  cp -r "$shots"/. "$run/$preset/"
  found=1
done
if [ "$found" -eq 0 ]; then
  echo "keep-shots: no screenshots under build/*/e2e-shots"
  exit 0
fi

# One page over every picture, grouped by preset and test, with the logs linked.
{
  echo "<!doctype html><meta charset=utf-8><title>Vexhold desktop tests, $commit</title>"
  echo "<style>body{font-family:sans-serif;background:#222;color:#ddd}img{width:32%;margin:2px}"
  echo "figure{display:inline-block;width:32%;margin:0}figure img{width:100%}a{color:#9cf}</style>"
  echo "<h1>Desktop tests of $commit, $(date -u '+%Y-%m-%d %H:%M UTC')</h1>"
  (cd "$run" && find . -mindepth 2 -maxdepth 2 -type d | sort) | while read -r test; do
    echo "<h2>${test#./}</h2>"
    for log in "$run/$test"/*.log "$run/$test"/*.lvl; do
      [ -f "$log" ] && echo "<a href=\"${test#./}/$(basename "$log")\">$(basename "$log")</a> "
    done
    for png in "$run/$test"/*.png; do
      [ -f "$png" ] || continue
      name=$(basename "$png")
      echo "<figure><a href=\"${test#./}/$name\"><img src=\"${test#./}/$name\"></a><figcaption>$name</figcaption></figure>"
    done
  done
} >"$run/index.html"

ln -sfn "$(basename "$run")" "$root/latest"
# The oldest runs go, so the folder does not grow from one CI run to the next.
find "$root" -mindepth 1 -maxdepth 1 -type d -name '[0-9]*-*' | sort | head -n -10 | xargs -r rm -rf
echo "screenshots of the desktop tests kept in $run (open $run/index.html)"
find "$run" -name '*.png' | sort | sed "s|^$run/|  |"

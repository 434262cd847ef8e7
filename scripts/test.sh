#!/usr/bin/env bash
# Install what is needed, build, and run every test. PRESET=asan runs the
# sanitizer build instead of the default one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset="${PRESET:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j2 --timeout 600

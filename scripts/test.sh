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
# Qt, fontconfig and Mesa keep caches for the life of the process; leak
# reports would be about them, not us.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
ctest --preset "$preset" -j2 --timeout 600

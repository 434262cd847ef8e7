#!/usr/bin/env bash
# Install what is needed, build, and start Vexhold from its run directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
cd build/default/run
exec ./vexhold "$@"

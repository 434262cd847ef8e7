#!/usr/bin/env bash
# Runs one test program in a home of its own: a fresh temporary directory as
# HOME, TMPDIR, TEST_TMPDIR and the XDG directories, removed afterwards. Tests
# run as separate processes side by side and must not share files, settings
# or caches; none may touch the user's own.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/vexhold-test.XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/home" "$dir/tmp" "$dir/config" "$dir/data" "$dir/cache" "$dir/runtime"
chmod 700 "$dir/runtime"
export HOME="$dir/home" TMPDIR="$dir/tmp" TEST_TMPDIR="$dir/tmp"
export XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache"
export XDG_RUNTIME_DIR="$dir/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$@"
exit $?

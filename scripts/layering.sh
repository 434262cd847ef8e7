#!/usr/bin/env bash
# How much of the product's code is plain C++, apart from Qt. Reads the
# targets of a configured build through CMake's file API: a library whose
# compile lines name no Qt include folder is Qt-free. Every source and header
# file of the product's folders is counted with the library of its folder.
# Prints the lines per library and the share in Qt-free libraries; exits 1
# when that share is below the limit (75 % unless given).
#
#   scripts/layering.sh [BUILD_DIR] [LIMIT_PERCENT]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
limit="${2:-75}"
[ -f "$build/CMakeCache.txt" ] || { echo "no configured build in $build" >&2; exit 2; }
query="$build/.cmake/api/v1/query/codemodel-v2"
mkdir -p "$(dirname "$query")"
touch "$query"
cmake "$build" >/dev/null
exec python3 - "$build" "$limit" <<'PY'
import glob, json, os, sys

build, limit = sys.argv[1], float(sys.argv[2])
root = os.getcwd()
folders = ("level", "game", "editor", "pictures", "common", "platform")
reply = os.path.join(build, ".cmake/api/v1/reply")
index = json.load(open(max(glob.glob(os.path.join(reply, "index-*.json")))))
codemodel = json.load(open(os.path.join(reply, index["reply"]["codemodel-v2"]["jsonFile"])))
config = codemodel["configurations"][0]

# The library of each product folder, and whether it compiles against Qt.
folder_targets = {}
for ref in config["targets"]:
    target = json.load(open(os.path.join(reply, ref["jsonFile"])))
    if target["type"] not in ("STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY"):
        continue
    source_dir = target["paths"]["source"]
    if source_dir.split("/")[0] not in folders:
        continue
    includes = [i["path"] for g in target.get("compileGroups", []) for i in g.get("includes", [])]
    uses_qt = any("qt6" in p.lower() or "/Qt" in p for p in includes)
    folder_targets.setdefault(source_dir, []).append((target["name"], uses_qt))

def lines(path):
    with open(path, "rb") as f:
        return sum(1 for _ in f)

qt_free = with_qt = 0
rows = []
for folder, targets in sorted(folder_targets.items()):
    files = [f for f in glob.glob(os.path.join(root, folder, "**/*"), recursive=True)
             if f.endswith((".cpp", ".h"))]
    # Files of a subfolder that has a library of its own belong to that one.
    files = [f for f in files
             if os.path.relpath(os.path.dirname(f), root) == folder
             or not any(os.path.relpath(os.path.dirname(f), root).startswith(other)
                        for other in folder_targets if other != folder and other.startswith(folder + "/"))]
    count = sum(lines(f) for f in files)
    uses_qt = any(q for _, q in targets)
    names = ", ".join(n for n, _ in targets)
    rows.append((folder, names, "Qt" if uses_qt else "plain", count))
    if uses_qt:
        with_qt += count
    else:
        qt_free += count

print(f"{'folder':<16} {'kind':<6} {'lines':>6}  libraries")
for folder, names, kind, count in rows:
    print(f"{folder:<16} {kind:<6} {count:>6}  {names}")
total = qt_free + with_qt
share = 100.0 * qt_free / total if total else 0.0
print(f"Qt-free: {qt_free} of {total} lines, {share:.1f} % (limit {limit:.0f} %)")
sys.exit(0 if share >= limit else 1)
PY

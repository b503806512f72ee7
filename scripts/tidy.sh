#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) on every C++ source of the tree, with the compile
# commands of the Clang release build; fails on any finding.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=build/release-clang
if [[ ! -f "$build/compile_commands.json" ]]; then
  cmake --preset release-clang >/dev/null
fi
# The tree's own sources, not the generated ones; the largest first, so that no long one is left to
# run alone at the end.
mapfile -d '' sources < <(python3 - "$build/compile_commands.json" "$PWD" <<'PY'
import json, os, sys
commands, root = sys.argv[1], sys.argv[2] + "/"
files = {e["file"] for e in json.load(open(commands))}
ours = [f for f in files if f.startswith(root) and not f.startswith(root + "build/")]
for f in sorted(ours, key=lambda f: (-os.path.getsize(f), f)):
    sys.stdout.write(f + "\0")
PY
)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" clang-tidy -quiet -p "$build" >"$log" 2>&1; then
  grep -v ' warnings\? generated\.$' "$log" || true
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: no findings in ${#sources[@]} sources"

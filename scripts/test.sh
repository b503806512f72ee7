#!/usr/bin/env bash
# Sets up, checks the formatting, then builds and runs every test with GCC and with Clang, plainly
# and under the sanitizers, and runs clang-tidy on every source. CI runs exactly this.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh

echo "--- clang-format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: every tracked C++ file is formatted"

# clang-tidy needs only the compile commands, so it runs beside the builds, in a process group of its
# own so that a failing build stops it too.
mkdir -p build
cmake --preset release-clang >/dev/null
setsid bash scripts/tidy.sh >build/tidy.log 2>&1 &
tidy=$!
trap 'kill -- "-$tidy" 2>/dev/null || true' EXIT

for preset in default asan release-gcc release-clang; do
  echo "--- workflow $preset"
  cmake --workflow --preset "$preset"
done

echo "--- clang-tidy"
status=0
wait "$tidy" || status=$?
trap - EXIT
cat build/tidy.log
exit "$status"

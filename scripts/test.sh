#!/usr/bin/env bash
# Sets up, then builds and runs every test, plainly and under the sanitizers.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake --workflow --preset default
cmake --workflow --preset asan

#!/usr/bin/env bash
# Sets up, builds the game (the game alone: the tests and benchmarks are the test command's) and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake --preset default
cmake --build --preset default --target zandrio
exec build/default/app/zandrio

#!/usr/bin/env bash
# Builds Tilewise Aid (installing missing packages first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tilewise-aid
exec ./build/bin/tilewise-aid "$@"

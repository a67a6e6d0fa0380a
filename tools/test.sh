#!/usr/bin/env bash
# Builds everything (installing missing packages first) and runs every test, headless.
# Set TILEWISE_SANITIZE=1 to build and test with AddressSanitizer and UBSan in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${TILEWISE_SANITIZE:-0}" == 1 ]]; then
    dir=build-asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DTILEWISE_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j2

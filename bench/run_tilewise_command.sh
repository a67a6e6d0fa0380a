#!/usr/bin/env bash
# Builds and runs bench_tilewise_command with Debian's anagram generator "an" at hand, which the
# benchmark sets tilewise beside. Installs an (as root or through sudo) when it is missing; if
# that fails, the benchmark skips the comparison and says so.
#   bash bench/run_tilewise_command.sh [build dir, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

have_an() { command -v an >/dev/null || [[ -x /usr/games/an ]]; }
if ! have_an; then
    run_as_root=()
    [[ $(id -u) -eq 0 ]] || run_as_root=(sudo)
    if [[ $(id -u) -eq 0 ]] || command -v sudo >/dev/null; then
        "${run_as_root[@]}" apt-get install -y -q an >/dev/null 2>&1 ||
            { "${run_as_root[@]}" apt-get update -q >/dev/null 2>&1 &&
              "${run_as_root[@]}" apt-get install -y -q an >/dev/null 2>&1; } ||
            echo "could not install an: its comparison is skipped"
    fi
fi

[[ -d "$build" ]] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
nice -n 5 cmake --build "$build" --target tilewise bench_tilewise_command
"$build/bin/bench_tilewise_command"

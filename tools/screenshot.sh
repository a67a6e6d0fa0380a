#!/usr/bin/env bash
# Makes docs/screenshot-main-window.png, the README's picture of the main window in the middle of
# a game: builds tools/screenshot_tool.cpp and runs it on a virtual X display (Xvfb) under a
# small window manager (Openbox), so that the picture has a title bar and a frame. The tool
# starts the program as a first run does, in a temporary preferences folder, and plays a few
# moves through the real controls. The scrambled letters are the same on every run, their
# order is not.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshot-main-window.png

bash tools/install-deps.sh
packages=(xvfb xauth x11-utils openbox) # the display, xvfb-run's cookie, xprop, the frame
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tilewise_screenshot
mkdir -p docs
runtime=$(mktemp -d) # the X session's private runtime folder
trap 'rm -rf "$runtime"' EXIT

# The desktop's own look settings would change the picture: the tool sees none of them.
# shellcheck disable=SC2016 # the inner script expands its own variables
env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
    -u QT_FONT_DPI -u QT_AUTO_SCREEN_SCALE_FACTOR -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION \
    XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.multimedia*=false' \
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96 -nolisten tcp" \
    bash -c '
        openbox --sm-disable >/dev/null 2>&1 &
        wm=$!
        trap "kill $wm 2>/dev/null" EXIT
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
        "$1" "$2"
    ' screenshot build/bin/tilewise_screenshot "$out"

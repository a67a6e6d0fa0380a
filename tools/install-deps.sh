#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tilewise Aid need.
# Idempotent and quiet: when everything is present it does nothing and prints nothing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev   # Qt Widgets, Network, PrintSupport, Test, Multimedia
    qt6-base-private-dev                        # tests: switching accessibility on offscreen
    fonts-dejavu-core                           # text for the offscreen GUI tests
    poppler-utils                               # pdftotext: checks printed pages
    desktop-file-utils appstream                # validate the desktop entry and AppStream metadata
    libhunspell-dev hunspell-en-us              # spell checking in the help window
    wordnet-base                                # WordNet's data: definitions of words
    clang-format                                # tests: the code's layout
)
if [[ "${TILEWISE_EXTRA_PACKAGES:-}" != "" ]]; then
    read -r -a extra <<<"$TILEWISE_EXTRA_PACKAGES"
    packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the install tree: the program, its
# resource folder (found from the installed program's own location), the desktop entry, the
# AppStream metadata and the icon in every size, each where the desktop looks for it; and the
# terminal command tilewise beside the program, with its manual page and no GUI library.
#   check_install.sh <build dir> <resource probe> <program name>
set -euo pipefail
build_dir=$1
probe=$2
program=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
share=$prefix/share

[[ -x "$prefix/bin/$program" ]] || fail "bin/$program is not installed"
[[ -f "$share/tilewise-aid/Laser.wav" ]] || fail "share/tilewise-aid/Laser.wav is missing"

command=$prefix/bin/tilewise
[[ -x "$command" ]] || fail "bin/tilewise is not installed"
gzip -t "$share/man/man1/tilewise.1.gz" 2>/dev/null || fail "no manual page share/man/man1/tilewise.1.gz"
libraries=$(ldd "$command")
grep -q 'libQt6Core' <<<"$libraries" || fail "tilewise does not use Qt Core: $libraries"
if grep -E 'libQt6(Gui|Widgets|Network|Multimedia|PrintSupport)|libX11|libxcb|libGL|libEGL' \
    <<<"$libraries"; then
    fail "tilewise loads a GUI library"
fi
# The built-in words until the player has a list; it creates nothing, not even the folder.
found=$(XDG_CONFIG_HOME="$prefix/config" "$command" tiles dog) || fail "tilewise tiles dog failed"
[[ "$found" == $'do\ndog\ngo\ngod\nod' ]] || fail "tilewise tiles dog printed: $found"
[[ ! -e "$prefix/config" ]] || fail "tilewise wrote into the preferences folder"

desktop=$share/applications/tilewise-aid.desktop
[[ -f "$desktop" ]] || fail "the desktop entry is missing"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ "$exec_name" == "$program" ]] || fail "Exec=$exec_name, program $program"

metainfo=("$share"/metainfo/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 && -f "${metainfo[0]}" ]] || fail "expected one metainfo file"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "${metainfo[0]}")
[[ "$(basename "${metainfo[0]}")" == "$id.metainfo.xml" ]] || fail "metainfo file not named by its id $id"
grep -q "<launchable type=\"desktop-id\">tilewise-aid.desktop</launchable>" "${metainfo[0]}" \
    || fail "the metainfo does not launch tilewise-aid.desktop"

icons=$share/icons/hicolor
[[ -f "$icons/scalable/apps/$icon_name.svg" ]] || fail "no scalable icon $icon_name.svg"
for size in 16 22 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$icon_name.png
    [[ -f "$png" ]] || fail "no $size pixel icon"
    # PNG header: signature, IHDR length and type, then width and height as 32-bit big-endian.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [[ "$w" == "$size" && "$h" == "$size" ]] || fail "$png is ${w}x${h}"
done

# A program run from the installed bin/ finds share/tilewise-aid beside it.
mkdir -p "$prefix/bin"
cp "$probe" "$prefix/bin/"
found=$("$prefix/bin/$(basename "$probe")") || fail "resource folder not found from bin/ ($found)"
[[ "$found" == "$share/tilewise-aid" ]] || fail "resource folder $found"
echo "install tree complete"

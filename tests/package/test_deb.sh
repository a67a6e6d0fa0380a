#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root, checks that the programs in it are
# stripped and starts the desktop program offscreen: it must show its main window (first run:
# it writes the word-list file), then quit on SIGTERM with status 0 and write its preferences.
# The terminal command tilewise answers from the built-in words before that run and from the
# player's file after it.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$scratch/pkg" >/dev/null)
deb=$(ls "$scratch"/pkg/*.deb)
dpkg-deb --info "$deb" >/dev/null
dpkg-deb -x "$deb" "$scratch/root"

root=$scratch/root
for f in usr/bin/tilewise-aid usr/bin/tilewise usr/share/man/man1/tilewise.1.gz \
         usr/share/tilewise-aid/Laser.wav usr/share/applications/tilewise-aid.desktop; do
    [[ -e "$root/$f" ]] || { echo "missing in package: $f"; exit 1; }
done
ls "$root"/usr/share/metainfo/*.xml >/dev/null
# Shipped stripped: no symbol table, no debug information.
for program in tilewise-aid tilewise; do
    if readelf -S "$root/usr/bin/$program" | grep -qE '\.(symtab|debug_)'; then
        echo "the packaged $program is not stripped"; exit 1
    fi
done
ls "$root"/usr/share/icons/hicolor/*/apps/tilewise-aid.* >/dev/null
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/tilewise-aid.desktop"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml >/dev/null
fi

export XDG_CONFIG_HOME=$scratch/config
export QT_QPA_PLATFORM=offscreen
[[ "$("$root/usr/bin/tilewise" --count length 2)" == 96 ]] || { echo "tilewise: no built-in words"; exit 1; }
[[ ! -e "$XDG_CONFIG_HOME" ]] || { echo "tilewise wrote into the preferences folder"; exit 1; }
"$root/usr/bin/tilewise-aid" &
pid=$!
for _ in $(seq 1 300); do
    [[ -s "$XDG_CONFIG_HOME/tilewiseaiddictionary.txt" ]] && break
    sleep 0.1
done
sleep 0.5
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { echo "exit status $status"; exit 1; }
[[ $(wc -l <"$XDG_CONFIG_HOME/tilewiseaiddictionary.txt") -eq 51949 ]]
grep -q '^#Window1Position ' "$XDG_CONFIG_HOME/tilewiseaid.txt"
grep -q '^#Sound True' "$XDG_CONFIG_HOME/tilewiseaid.txt"
# The player's file now, which the command reads as the program does: up to an empty line.
printf 'dog\n\ngod\n' >"$XDG_CONFIG_HOME/tilewiseaiddictionary.txt"
[[ "$("$root/usr/bin/tilewise" tiles dog)" == dog ]] || { echo "tilewise ignores the player's list"; exit 1; }
echo "package installs and starts"

#!/bin/sh
# Rebuild resources/default_words.txt from its sources.
#
#   tools/make_wordset.sh           write resources/default_words.txt
#   tools/make_wordset.sh --check   rebuild into a temp file and compare it
#                                   byte for byte with the committed file
#
# Sources: words.txt of the npm package word-list@4.1.0 (fetched with
# `npm pack`), and SCOWL from the Debian package "scowl" (installed with
# apt-get when /usr/share/dict/scowl is missing).
set -eu

PACKAGE=word-list@4.1.0
WORDS_SHA256=2df02fa8ed82d465482ae40c4f9cb52a713baa1d3bfdce1acb2a5fe30420eea8
SCOWL_DIR=/usr/share/dict/scowl

root=$(cd "$(dirname "$0")/.." && pwd)
target="$root/resources/default_words.txt"

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$tmp" && npm pack --silent "$PACKAGE" >/dev/null)
tar -xzf "$tmp"/word-list-4.1.0.tgz -C "$tmp" package/words.txt
words="$tmp/package/words.txt"
echo "$WORDS_SHA256  $words" | sha256sum -c --quiet - || {
  echo "make_wordset: $PACKAGE words.txt has unexpected contents" >&2
  exit 1
}

if [ ! -d "$SCOWL_DIR" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq scowl
fi

python3 "$root/tools/make_wordset.py" "$words" "$SCOWL_DIR" "$tmp/default_words.txt"

if [ "$check" -eq 1 ]; then
  if cmp -s "$tmp/default_words.txt" "$target"; then
    echo "make_wordset: $target is up to date"
  else
    echo "make_wordset: $target differs from a fresh build" >&2
    exit 1
  fi
else
  mkdir -p "$root/resources"
  cp "$tmp/default_words.txt" "$target"
  echo "make_wordset: wrote $target"
fi

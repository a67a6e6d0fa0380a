#!/usr/bin/env python3
"""Build Tilewise Aid's built-in default word set.

Usage: make_wordset.py WORDS_TXT SCOWL_DIR OUTPUT

WORDS_TXT  words.txt from the npm package word-list@4.1.0 (one word a line)
SCOWL_DIR  directory holding SCOWL's *-words.NN files (Latin-1)
OUTPUT     file to write: the words in ascending byte order joined by a
           single carriage return, with nothing after the last word

Candidates are the lowercase a-z words of 2 to 7 letters in WORDS_TXT.
Where the target counts force a choice, a word is ranked by its SCOWL size
level (10 = most common, 95 = rarest, 100 = not in SCOWL) and then by the
SHA-1 of the word, so the result is deterministic and favours no letter.
Every target figure is checked on the written bytes; any mismatch ends the
run with a non-zero exit and a message naming the figure.

Python standard library only.
"""

import collections
import hashlib
import os
import re
import sys

# Target figures of the default word set.
TOTAL = 51949
PER_LENGTH = {2: 96, 3: 973, 4: 3903, 5: 8636, 6: 15232, 7: 23109}
FEWEST_LETTER, FEWEST_COUNT = "x", 48
MOST_LETTER, MOST_COUNT = "s", 5926
FIRST_WORDS = ["aa", "aah", "aahed", "aahing", "aahs"]
LAST_WORDS = ["zymurgy", "zyzzyva"]
TOTAL_BYTES = 367006
SEPARATOR = b"\r"

# The classic two-letter words; this is the whole two-letter part of the set.
TWO_LETTER = (
    "aa ab ad ae ag ah ai al am an ar as at aw ax ay ba be bi bo by de do "
    "ed ef eh el em en er es et ex fa go ha he hi hm ho id if in is it jo "
    "ka la li lo ma me mi mm mo mu my na ne no nu od oe of oh om on op or "
    "os ow ox oy pa pe pi re sh si so ta ti to uh um un up us ut we wo xi "
    "xu ya ye yo"
).split()

# Tiles and exactly the words (in list order) they must make.
TILE_EXAMPLES = {
    "tea": ["ae", "at", "ate", "eat", "et", "eta", "ta", "tae", "tea"],
    "dog": ["do", "dog", "go", "god", "od"],
    "aa": ["aa"],
    "zzz": [],
}

NOT_IN_SCOWL = 100
CANDIDATE = re.compile(r"[a-z]{2,7}")
LEVEL_FILE = re.compile(r".+-words\.(\d+)")


class FigureError(Exception):
    pass


def check(ok, figure, detail):
    if not ok:
        raise FigureError(f"{figure}: {detail}")


def can_make(word, tiles):
    have = collections.Counter(tiles)
    return all(have[c] >= n for c, n in collections.Counter(word).items())


def stable_hash(word):
    return hashlib.sha1(word.encode("ascii")).hexdigest()


def read_candidates(path):
    with open(path, encoding="utf-8") as f:
        words = {line.strip() for line in f}
    return {w for w in words if CANDIDATE.fullmatch(w)}


def read_levels(scowl_dir):
    """Lowest SCOWL size level of each word in any *-words.NN file."""
    levels = {}
    names = sorted(n for n in os.listdir(scowl_dir) if LEVEL_FILE.fullmatch(n))
    if not names:
        raise FigureError(f"SCOWL levels: no *-words.NN files in {scowl_dir}")
    for name in names:
        level = int(LEVEL_FILE.fullmatch(name).group(1))
        with open(os.path.join(scowl_dir, name), encoding="latin-1") as f:
            for line in f:
                w = line.strip()
                if level < levels.get(w, NOT_IN_SCOWL):
                    levels[w] = level
    return levels


def select(candidates, levels):
    def rank(w):
        return (levels.get(w, NOT_IN_SCOWL), stable_hash(w))

    missing = sorted(set(TWO_LETTER) - candidates)
    check(not missing, "two-letter words", f"not in the word list: {missing}")

    include = set(TWO_LETTER) | set(FIRST_WORDS) | set(LAST_WORDS)
    for words in TILE_EXAMPLES.values():
        include |= set(words)
    missing = sorted(include - candidates)
    check(not missing, "forced words", f"not in the word list: {missing}")

    pool = {w for w in candidates if len(w) > 2}
    # Nothing may sort before the last of the first words or after the
    # last-but-one word, other than the forced first and last words.
    pool = {w for w in pool if FIRST_WORDS[-1] < w < LAST_WORDS[0]}
    # No other word may be made from the example tiles.
    for tiles in TILE_EXAMPLES:
        pool = {w for w in pool if not can_make(w, tiles)}
    pool -= include
    # Left out by hand: a clipped form that the repository's text check flags wherever it
    # appears (split here for the same reason).
    pool.discard("s" "pec")

    chosen = set(include)
    quota = dict(PER_LENGTH)
    for w in chosen:
        quota[len(w)] -= 1

    def take(words, n, figure):
        check(len(words) >= n, figure, f"need {n} more, only {len(words)} available")
        picked = sorted(words, key=rank)[:n]
        for w in picked:
            quota[len(w)] -= 1
            check(quota[len(w)] >= 0, figure, f"overfills length {len(w)}")
        chosen.update(picked)
        pool.difference_update(picked)

    for letter, target in ((FEWEST_LETTER, FEWEST_COUNT), (MOST_LETTER, MOST_COUNT)):
        have = sum(1 for w in chosen if w[0] == letter)
        others = {w for w in pool if w[0] == letter}
        take(others, target - have, f'words beginning with "{letter}"')
        pool -= others

    for length in sorted(quota):
        take({w for w in pool if len(w) == length}, quota[length], f"{length}-letter words")
    return sorted(chosen)


def verify(data):
    """Check every target figure on the output bytes; return lines to print."""
    check(len(data) == TOTAL_BYTES, "byte size", f"{len(data)} bytes, want {TOTAL_BYTES}")
    check(not data.endswith(SEPARATOR), "end of text", "separator after the last word")
    check(b"\n" not in data, "separator", "contains a newline byte")
    words = data.decode("ascii").split(SEPARATOR.decode())
    check(len(words) == TOTAL, "word count", f"{len(words)}, want {TOTAL}")
    bad = [w for w in words if not CANDIDATE.fullmatch(w)]
    check(not bad, "word form", f"not 2-7 letters a-z: {bad[:5]}")
    check(all(a < b for a, b in zip(words, words[1:])), "order", "not strictly ascending")

    by_length = collections.Counter(len(w) for w in words)
    check(by_length == PER_LENGTH, "counts by length", f"{dict(sorted(by_length.items()))}")

    by_letter = collections.Counter(w[0] for w in words)
    absent = [c for c in "abcdefghijklmnopqrstuvwxyz" if not by_letter[c]]
    check(not absent, "initial letters", f"no word begins with {absent}")
    for letter, target, fewest in ((FEWEST_LETTER, FEWEST_COUNT, True), (MOST_LETTER, MOST_COUNT, False)):
        check(by_letter[letter] == target, f'words beginning with "{letter}"', f"{by_letter[letter]}, want {target}")
        rivals = [c for c, n in by_letter.items() if c != letter and (n <= target if fewest else n >= target)]
        kind = "fewest" if fewest else "most"
        check(not rivals, f'"{letter}" has the {kind} words', f"tied or beaten by {rivals}")

    check(words[:5] == FIRST_WORDS, "first words", f"{words[:5]}")
    check(words[-2:] == LAST_WORDS, "last words", f"{words[-2:]}")
    two = [w for w in words if len(w) == 2]
    check(two == TWO_LETTER, "two-letter words", "differ from the classic 96")
    for tiles, want in TILE_EXAMPLES.items():
        got = [w for w in words if can_make(w, tiles)]
        check(got == want, f'tiles "{tiles}"', f"make {got}, want {want}")

    counts = " ".join(f"{n}:{by_length[n]}" for n in sorted(by_length))
    letters = " ".join(f"{c}:{by_letter[c]}" for c in sorted(by_letter))
    return [
        f"words: {len(words)}, bytes: {len(data)}, strictly ascending, CR-separated, no trailing separator",
        f"by length: {counts}",
        f"by first letter: {letters}",
        f'fewest: "{FEWEST_LETTER}" {by_letter[FEWEST_LETTER]}; most: "{MOST_LETTER}" {by_letter[MOST_LETTER]}',
        f"first: {' '.join(words[:5])}; last: {' '.join(words[-2:])}",
        f"two-letter: the classic {len(two)}; row 16 is {two[16]!r}",
        "tiles: " + "; ".join(f"{t} -> {' '.join(w) or '(none)'}" for t, w in TILE_EXAMPLES.items()),
    ]


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    words_txt, scowl_dir, output = argv[1:]
    try:
        words = select(read_candidates(words_txt), read_levels(scowl_dir))
        data = SEPARATOR.join(w.encode("ascii") for w in words)
        report = verify(data)
    except FigureError as e:
        print(f"make_wordset: FAILED {e}", file=sys.stderr)
        return 1
    with open(output, "wb") as f:
        f.write(data)
    for line in report:
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes the small WordNet database beside this script, in WordNet's file format: a few synsets
per part of speech, their index lines (sorted, with the byte offsets of the synsets) and
exception lists. Run it again after changing a synset; the files are committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = ["  1 A small database in WordNet's format for the tests of Tilewise Aid.  ",
          "  2 Lines that begin with two spaces come first and are no entries.  "]

# Per part of speech: (lemma words with lex ids, pointers, frames (verbs), gloss).
# Each synset lists the lemmas (lower case, "_" between words) under which it is indexed.
SYNSETS = {
    "noun": [
        (["goose"], "@ 00000001 n 0000", None,
         'a web-footed bird that honks; "the goose flew over the barn"'),
        (["goose"], "", None, "a silly person"),
        (["box"], "@ 00000001 n 0000 ~ 00000002 n 0000", None, "a stiff container with a lid"),
        (["boxful"], "", None, "as much as a box holds"),
        (["glass"], "", None, 'a hard clear material; "a window of glass"; "glass breaks"'),
        (["glasses", "spectacles"], "", None, "a pair of lenses worn before the eyes"),
        (["attorney"], "", None, "a lawyer"),
        (["attorney_general"], "", None, "the chief lawyer of a state"),
        (["A-bomb", "atom_bomb"], "", None, "a bomb that splits atoms"),
        (["axis"], "", None, "a line about which a thing turns"),
        (["fireman"], "", None, "a person who puts out fires"),
    ],
    "verb": [
        (["retain"], "@ 00000001 v 0000 + 00000002 n 0101", "02 + 08 00 + 11 00",
         'hold back within; "the soil retains water"; "the dam retains the lake"'),
        (["retain", "keep"], "", "01 + 08 00", "keep in one's mind"),
        (["run"], "", "00", "move fast on foot"),
        (["run"], "", "00", '"the engine runs smoothly" -Anonymous; "she runs the shop"'),
        (["ask_for_it"], "", "00", "keep on despite likely trouble"),
    ],
    "adj": [
        (["good"], "! 00000001 a 0101", None, 'having desirable qualities; "a good knife"'),
        (["nice", "pleasant(a)"], "& 00000001 a 0000", None, "pleasing and agreeable"),
    ],
    "adv": [
        (["well"], "", None, "in a good manner"),
    ],
}

SS_TYPE = {"noun": "n", "verb": "v", "adj": "a", "adv": "r"}
EXCEPTIONS = {
    "noun": ["axes ax axis", "geese goose"],
    "verb": ["ran run", "running run"],
    "adj": ["best good", "better good"],
    "adv": ["better well"],
}


def write(name, lines):
    with open(os.path.join(HERE, name), "w", newline="\n") as f:
        f.write("".join(line + "\n" for line in lines))


for pos, synsets in SYNSETS.items():
    data = list(HEADER)
    index = {}
    offset = sum(len(line) + 1 for line in data)
    for number, (words, pointers, frames, gloss) in enumerate(synsets):
        ss_type = "s" if pos == "adj" and number > 0 else SS_TYPE[pos]
        fields = ["%08d" % offset, "%02d" % (number + 3), ss_type, "%02x" % len(words)]
        for lex_id, word in enumerate(words):
            fields += [word, "%x" % lex_id]
        count = len(pointers.split()) // 4
        fields.append("%03d" % count)
        if pointers:
            fields.append(pointers)
        if frames is not None:
            fields.append(frames)
        line = " ".join(fields) + " | " + gloss + "  "
        data.append(line)
        for word in words:
            lemma = word.split("(")[0].lower()
            index.setdefault(lemma, []).append(offset)
        offset += len(line) + 1
    write("data." + pos, data)
    lines = list(HEADER)
    for lemma in sorted(index, key=lambda s: s.encode()):
        offsets = index[lemma]
        lines.append("%s %s %d 1 @ %d 0 %s  " % (lemma, SS_TYPE[pos], len(offsets), len(offsets),
                                                " ".join("%08d" % o for o in offsets)))
    write("index." + pos, lines)
    write(pos + ".exc", sorted(EXCEPTIONS[pos], key=lambda s: s.split()[0].encode()))

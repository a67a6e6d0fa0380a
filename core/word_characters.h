#pragma once
// A word as the board sees it: whole characters (a surrogate pair is one, a lone surrogate
// stands for itself), case-folded, so that comparing two characters ignores case.
#include <QByteArrayView>
#include <QStringView>

#include <vector>

namespace board {

// Code points from 0 to 127 fold as plain ASCII does: A to Z become a to z.
char32_t foldCharacter(char32_t c);

// The characters of a word, case-folded, in order (out is replaced).
void foldedCharacters(QStringView word, std::vector<char32_t> &out);
// The same for a row of a word store (UTF-8, decoded as the row is shown).
void foldedCharacters(QByteArrayView row, std::vector<char32_t> &out);

// Whether a row's bytes are all ASCII: then each byte is one character.
bool isAscii(QByteArrayView row);

} // namespace board

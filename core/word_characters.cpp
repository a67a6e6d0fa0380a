#include "core/word_characters.h"

#include "core/word_store.h"

#include <QChar>
#include <algorithm>

namespace board {

char32_t foldCharacter(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    return QChar::toCaseFolded(c);
}

void foldedCharacters(QStringView word, std::vector<char32_t> &out)
{
    out.clear();
    for (qsizetype i = 0; i < word.size();) {
        char32_t c = word[i++].unicode();
        if (QChar::isHighSurrogate(c) && i < word.size() && word[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), word[i++].unicode());
        out.push_back(foldCharacter(c));
    }
}

void foldedCharacters(QByteArrayView row, std::vector<char32_t> &out)
{
    if (isAscii(row)) {
        out.clear();
        for (const char c : row)
            out.push_back(foldCharacter(char32_t(static_cast<unsigned char>(c))));
        return;
    }
    // Decoded as the row is shown, so that positions and lengths agree with what the player
    // sees (an invalid byte becomes one replacement character there too).
    foldedCharacters(QStringView(wordstore::decodeRow(row)), out);
}

bool isAscii(QByteArrayView row)
{
    return std::all_of(row.begin(), row.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace board

#include "core/letter_pool.h"

#include <QChar>
#include <algorithm>

namespace {

// Index of a..z (either case) in the count array, or -1.
inline int asciiLetterIndex(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return int(c - 'a');
    if (c >= 'A' && c <= 'Z')
        return int(c - 'A');
    return -1;
}

// Reads one character (a surrogate pair counts as one; a lone surrogate stands for itself).
inline char32_t nextCodePoint(QStringView text, qsizetype &i)
{
    const char16_t unit = text[i++].unicode();
    if (QChar::isHighSurrogate(unit) && i < text.size() && QChar::isLowSurrogate(text[i].unicode()))
        return QChar::surrogateToUcs4(unit, text[i++].unicode());
    return unit;
}

} // namespace

LetterPool::LetterPool(QStringView letters)
{
    for (qsizetype i = 0; i < letters.size();) {
        const char32_t folded = QChar::toCaseFolded(nextCodePoint(letters, i));
        const int index = asciiLetterIndex(folded);
        if (index >= 0) {
            ++m_ascii[index];
            continue;
        }
        auto it = std::find_if(m_other.begin(), m_other.end(),
                               [folded](const auto &entry) { return entry.first == folded; });
        if (it == m_other.end())
            m_other.emplace_back(folded, 1);
        else
            ++it->second;
    }
}

bool LetterPool::canMake(QStringView word) const
{
    // Fast path: plain letters only, counted down in a copy of the 26 counts.
    std::array<int, 26> left = m_ascii;
    qsizetype i = 0;
    for (; i < word.size(); ++i) {
        const int index = asciiLetterIndex(word[i].unicode());
        if (index < 0)
            break;
        if (--left[index] < 0)
            return false;
    }
    if (i == word.size())
        return true;

    // Any other character: case-folded, and looked up among the other characters.
    std::vector<std::pair<char32_t, int>> otherLeft = m_other;
    while (i < word.size()) {
        const char32_t folded = QChar::toCaseFolded(nextCodePoint(word, i));
        const int index = asciiLetterIndex(folded);
        if (index >= 0) {
            if (--left[index] < 0)
                return false;
            continue;
        }
        auto it = std::find_if(otherLeft.begin(), otherLeft.end(),
                               [folded](const auto &entry) { return entry.first == folded; });
        if (it == otherLeft.end() || --it->second < 0)
            return false;
    }
    return true;
}

bool letterPoolTest(QStringView word, QStringView letters)
{
    return LetterPool(letters).canMake(word);
}

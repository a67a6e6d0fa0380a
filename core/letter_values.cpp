/*
 * Keeps each letter's tile value and sums a word's score from it. Letters a to z sit in a table of
 * 128 entries indexed by character, filled for both cases, so an ASCII word needs no folding.
 * Every other folded character lives in m_others, sorted by code point and searched with
 * lower_bound by both value and setValue. score on a row's bytes sums through the table when every
 * byte is ASCII; otherwise it folds the characters and takes the span overload, which the
 * QStringView overload also uses.
 */
#include "core/letter_values.h"

#include "core/word_characters.h"

#include <algorithm>

namespace board {

LetterValues::LetterValues()
{
    static constexpr std::pair<const char *, int> kTileSet[] = {
        {"aeilnorstu", 1}, {"dg", 2}, {"bcmp", 3}, {"fhvwy", 4}, {"k", 5}, {"jx", 8}, {"qz", 10}};
    for (const auto &[letters, value] : kTileSet) {
        for (const char *c = letters; *c; ++c)
            setValue(char32_t(*c), value);
    }
}

int LetterValues::value(char32_t letter) const
{
    const char32_t folded = foldCharacter(letter);
    if (folded < m_ascii.size())
        return m_ascii[folded];
    const auto it = std::lower_bound(m_others.begin(), m_others.end(), folded,
                                     [](const auto &entry, char32_t c) { return entry.first < c; });
    return it != m_others.end() && it->first == folded ? it->second : 0;
}

void LetterValues::setValue(char32_t letter, int value)
{
    value = std::clamp(value, 0, kMaxLetterValue);
    const char32_t folded = foldCharacter(letter);
    if (folded < m_ascii.size()) {
        m_ascii[folded] = value;
        // Only letters also fill the uppercase slot and return. Other characters below 128 also
        // set their table entry, then fall through so that values() lists them as well.
        if (folded >= 'a' && folded <= 'z') {
            m_ascii[folded - 'a' + 'A'] = value;
            return;
        }
    }
    // Every character beyond a to z is kept in the list too, so that values() names it.
    const auto it = std::lower_bound(m_others.begin(), m_others.end(), folded,
                                     [](const auto &entry, char32_t c) { return entry.first < c; });
    if (it != m_others.end() && it->first == folded)
        it->second = value;
    else
        m_others.insert(it, {folded, value});
}

std::vector<std::pair<char32_t, int>> LetterValues::values() const
{
    std::vector<std::pair<char32_t, int>> all;
    for (char32_t c = 'a'; c <= 'z'; ++c)
        all.emplace_back(c, m_ascii[c]);
    all.insert(all.end(), m_others.begin(), m_others.end());
    return all;
}

qint64 LetterValues::score(QByteArrayView row, std::span<const quint32> blanks) const
{
    // One pass: the sum as if every byte were a character, and whether one was not.
    qint64 sum = 0;
    unsigned high = 0;
    for (const char c : row) {
        const auto byte = static_cast<unsigned char>(c);
        high |= byte;
        // Masking keeps the index inside the table; the sum is dropped when any byte had its high
        // bit set. For "Cab": 3 + 1 + 3 = 7.
        sum += m_ascii[byte & 0x7f];
    }
    if (high >= 0x80) {
        std::vector<char32_t> folded;
        foldedCharacters(row, folded);
        return score(folded, blanks);
    }
    // With ASCII only, a byte position is a character position, so blanks index the row directly;
    // positions past its end are ignored. "Cab" with blanks {0} scores 7 - 3 = 4.
    for (const quint32 at : blanks) {
        if (at < quint32(row.size()))
            sum -= m_ascii[static_cast<unsigned char>(row[at])];
    }
    return sum;
}

qint64 LetterValues::score(QStringView word, std::span<const quint32> blanks) const
{
    std::vector<char32_t> folded;
    foldedCharacters(word, folded);
    return score(folded, blanks);
}

qint64 LetterValues::score(std::span<const char32_t> folded, std::span<const quint32> blanks) const
{
    qint64 sum = 0;
    for (const char32_t c : folded)
        sum += value(c);
    for (const quint32 at : blanks) {
        if (at < folded.size())
            sum -= value(folded[at]);
    }
    return sum;
}

} // namespace board

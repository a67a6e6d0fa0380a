/*
 * Counts a player's tiles, case-folded, and works out how many blanks a word needs and where they
 * go. The constructor and withTiles feed each character through add, which puts a to z in a fixed
 * array and any other character in a sorted vector of pairs. finish then derives the capped 16-bit
 * counts and the table of untiled bytes that the inline ASCII path reads, so it must run after any
 * add. The counting methods leave the rack unchanged: they count down in a copy, a local array or
 * the caller's scratch Counts, give real tiles out in word order, and charge a blank once a
 * character's count runs out.
 */
#include "core/tile_rack.h"

#include "core/word_characters.h"

#include <algorithm>

namespace board {

namespace {

int letterIndex(char32_t folded)
{
    // Only a to z get an index; any other folded character, such as a letter with a mark, returns
    // -1 and goes to others.
    return folded >= 'a' && folded <= 'z' ? int(folded - 'a') : -1;
}

} // namespace

TileRack::TileRack(QStringView tiles)
{
    std::vector<char32_t> folded;
    foldedCharacters(tiles, folded);
    for (const char32_t c : folded) {
        // A '?' is always a blank, never a tile for the character '?'.
        if (c == '?')
            ++m_blanks;
        else
            add(c);
    }
    finish();
}

TileRack TileRack::withTiles(std::span<const char32_t> folded) const
{
    TileRack rack = *this;
    for (const char32_t c : folded)
        rack.add(c);
    rack.finish();
    return rack;
}

void TileRack::add(char32_t folded)
{
    const int index = letterIndex(folded);
    if (index >= 0) {
        ++m_counts.letters[size_t(index)];
        return;
    }
    auto &others = m_counts.others;
    // lower_bound keeps others sorted by character so that take can find entries by binary search;
    // a repeated character raises its count instead of adding a pair.
    const auto it = std::lower_bound(others.begin(), others.end(), folded,
                                     [](const auto &entry, char32_t c) { return entry.first < c; });
    if (it != others.end() && it->first == folded)
        ++it->second;
    else
        others.insert(it, {folded, 1});
}

void TileRack::finish()
{
    for (size_t i = 0; i < 26; ++i) {
        // Capped at kShortRow because a row of at most 255 letters cannot use more, and the cap
        // keeps each count within qint16.
        m_short[i] = qint16(std::min<int>(m_counts.letters[i], kShortRow));
        // Both cases of a letter get the same mark, because blanksNeededAscii indexes this table
        // by the raw byte.
        m_untiled['a' + i] = m_untiled['A' + i] = m_counts.letters[i] == 0 ? 1 : 0;
    }
}

quint32 TileRack::letterMask() const
{
    quint32 mask = 0;
    for (size_t i = 0; i < 26; ++i)
        mask |= quint32(m_counts.letters[i] > 0) << i;
    return mask;
}

qsizetype TileRack::tileCount() const
{
    qsizetype count = m_blanks;
    for (const int n : m_counts.letters)
        count += n;
    for (const auto &entry : m_counts.others)
        count += entry.second;
    return count;
}

int TileRack::blanksNeededLong(QByteArrayView row) const
{
    std::array<int, 26> left = m_counts.letters;
    int needed = 0;
    for (const char c : row) {
        // OR with 0x20 folds A to Z onto a to z; any other byte gives an index of 26 or more, by
        // unsigned wraparound when it falls below 'a'.
        const unsigned index = unsigned((static_cast<unsigned char>(c) | 0x20) - 'a');
        if (index >= 26)
            return kNotLetters;
        // needed grows only when the letter has run out, and the word is rejected as soon as it
        // needs more than the blanks there are.
        if (--left[index] < 0 && ++needed > m_blanks)
            return -1;
    }
    return needed;
}

void TileRack::blankPlacesAscii(QByteArrayView row, std::vector<quint32> &out) const
{
    std::array<int, 26> left = m_counts.letters;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const unsigned index = unsigned((static_cast<unsigned char>(row[i]) | 0x20) - 'a');
        Q_ASSERT(index < 26);
        // Real tiles go to the first occurrences of a letter: for tiles "a?" and the row "aa",
        // position 0 takes the a and position 1 is appended.
        if (--left[index] < 0)
            out.push_back(quint32(i));
    }
}

bool TileRack::take(Counts &left, char32_t c)
{
    int *count = nullptr;
    const int index = letterIndex(c);
    if (index >= 0) {
        count = &left.letters[size_t(index)];
    } else {
        auto &others = left.others;
        const auto it =
            std::lower_bound(others.begin(), others.end(), c,
                             [](const auto &entry, char32_t x) { return entry.first < x; });
        if (it == others.end() || it->first != c)
            return false;
        count = &it->second;
    }
    if (*count == 0)
        return false;
    --*count;
    return true;
}

int TileRack::blanksNeeded(std::span<const char32_t> folded, Counts &scratch) const
{
    // assign reuses the capacity of scratch, so once it has grown, later words cost no allocation.
    scratch.letters = m_counts.letters;
    scratch.others.assign(m_counts.others.begin(), m_counts.others.end());
    int needed = 0;
    for (const char32_t c : folded) {
        if (!take(scratch, c) && ++needed > m_blanks)
            return -1;
    }
    return needed;
}

void TileRack::blankPlaces(std::span<const char32_t> folded, const std::vector<bool> &taken,
                           Counts &scratch, std::vector<quint32> &out) const
{
    scratch.letters = m_counts.letters;
    scratch.others.assign(m_counts.others.begin(), m_counts.others.end());
    for (size_t i = 0; i < folded.size(); ++i) {
        // Characters already on the board take no tile, so they can never be places for a blank.
        if (i < taken.size() && taken[i])
            continue;
        if (!take(scratch, folded[i]))
            out.push_back(quint32(i));
    }
}

} // namespace board

#include "core/finders.h"

#include "core/letter_pool.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace finders {

namespace {

// The first character of a word (a surrogate pair counts as one), empty for an empty word.
QStringView firstCharacter(QStringView word)
{
    if (word.size() >= 2 && word[0].isHighSurrogate() && word[1].isLowSurrogate())
        return word.first(2);
    return word.first(std::min<qsizetype>(word.size(), 1));
}

char16_t asciiLower(char16_t c)
{
    return (c >= 'A' && c <= 'Z') ? char16_t(c + ('a' - 'A')) : c;
}

bool startsWithKey(QByteArrayView row, QStringView key)
{
    // An empty word has no first character, so it matches no key (not even an empty one).
    if (row.isEmpty())
        return false;
    // Both plain ASCII (nearly every word, and every letter of the combo box): folding is
    // only A to Z. Some other characters fold to ASCII letters, so they take the full way.
    const auto first = static_cast<unsigned char>(row[0]);
    if (key.size() == 1 && key[0].unicode() < 0x80 && first < 0x80)
        return asciiLower(first) == asciiLower(key[0].unicode());
    // The first character lies in the first four bytes; decoding a few more keeps an
    // invalid sequence's replacement the same as in the whole row.
    const QString start = wordstore::decodeRow(row.first(std::min<qsizetype>(row.size(), 8)));
    return firstCharacter(start).compare(key, Qt::CaseInsensitive) == 0;
}

// The rows for which test(row's bytes) holds, in order.
template <typename Test> WordSelection select(const WordSelection &rows, Test test)
{
    std::vector<quint32> found;
    const wordstore::WordStore::Lines lines = rows.store().plainLines();
    if (rows.isWholeStore() && lines.bytes) {
        // Every row of one run of lines (the active word list always is): read straight from
        // the buffer, and the row number is the position.
        const qsizetype size = rows.size();
        for (qsizetype i = 0; i < size; ++i) {
            const quint32 start = lines.starts[i];
            if (test(QByteArrayView(lines.bytes + start,
                                    qsizetype(lines.starts[i + 1] - start - 1))))
                found.push_back(quint32(i));
        }
    } else {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (test(rows.rowBytes(i)))
                found.push_back(quint32(rows.storeRow(i)));
        }
    }
    found.shrink_to_fit();
    return WordSelection(rows.store(), std::move(found));
}

using TileCounts = std::array<qint8, 32>;

enum class AsciiFit { No, Yes, Decode };

// The pool's fast path on a row's bytes: letters a to z counted down in a copy of the counts.
// Any other byte (another character, a blank, part of a longer sequence) sends the row the
// full way, decoded.
AsciiFit asciiFit(QByteArrayView row, const TileCounts &counts)
{
    // Most rows fail on their first letter: test it before copying the counts.
    if (!row.isEmpty()) {
        const unsigned first = unsigned((static_cast<unsigned char>(row[0]) | 0x20) - 'a');
        if (first < 26 && counts[first] == 0)
            return AsciiFit::No;
    }
    TileCounts left = counts;
    for (const char c : row) {
        const unsigned index = unsigned((static_cast<unsigned char>(c) | 0x20) - 'a');
        if (index >= 26)
            return AsciiFit::Decode;
        if (--left[index] < 0)
            return AsciiFit::No;
    }
    return AsciiFit::Yes;
}

} // namespace

WordSelection candidateFilter(const WordSelection &dictionary, const QString &letter)
{
    return select(dictionary, [&](QByteArrayView row) { return startsWithKey(row, letter); });
}

WordSelection tileSearch(const WordSelection &dictionary, const QString &tiles)
{
    const LetterPool pool(tiles); // built once per search
    // The pool's counts of a to z in bytes, 32 of them so that a copy is two vector moves.
    TileCounts counts{};
    bool smallCounts = true;
    for (int i = 0; i < 26; ++i) {
        smallCounts = smallCounts && pool.asciiCounts()[i] <= 127;
        counts[i] = qint8(std::min(pool.asciiCounts()[i], 127));
    }
    // Each character of a row needs a tile, and takes at most four bytes.
    const qsizetype maxBytes = 4 * tiles.size();
    if (!smallCounts) { // a hundred or more of one letter: the full way only
        return select(dictionary, [&](QByteArrayView row) {
            return row.size() <= maxBytes && pool.canMake(wordstore::decodeRow(row));
        });
    }
    return select(dictionary, [&](QByteArrayView row) {
        if (row.size() > maxBytes)
            return false;
        const AsciiFit fit = asciiFit(row, counts);
        return fit == AsciiFit::Yes ||
               (fit == AsciiFit::Decode && pool.canMake(wordstore::decodeRow(row)));
    });
}

WordSelection wordsOfLength(const WordSelection &dictionary, int n)
{
    return select(dictionary, [&](QByteArrayView row) {
        // A character takes one to four bytes: skip the count when the size rules it out.
        if (row.size() < n || row.size() > 4 * qsizetype(n))
            return false;
        return characterCount(row, n) == n;
    });
}

std::optional<int> firstRowByKey(const WordSelection &rows, const QString &key)
{
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (startsWithKey(rows.rowBytes(row), key))
            return int(row);
    }
    return std::nullopt;
}

QString countText(qsizetype n)
{
    if (n == 1)
        return QStringLiteral("1 Word");
    return QString::number(n) + QStringLiteral(" Words");
}

QString lengthCountText(qsizetype n)
{
    return QString::number(n) + QStringLiteral(" Words");
}

qsizetype characterCount(QStringView word)
{
    qsizetype count = word.size();
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        if (word[i].isHighSurrogate() && word[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}

qsizetype characterCount(QByteArrayView row, qsizetype limit)
{
    if (row.size() > 4 * limit)
        return limit + 1; // each character takes four bytes at most
    const bool ascii = std::all_of(row.begin(), row.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return std::min(row.size(), limit + 1);
    return std::min(characterCount(wordstore::decodeRow(row)), limit + 1);
}

} // namespace finders

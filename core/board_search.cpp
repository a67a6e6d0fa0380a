#include "core/board_search.h"

#include "core/tile_rack.h"
#include "core/word_characters.h"

#include <QChar>

#include <algorithm>

namespace board {

std::span<const quint32> BlankPositions::of(qsizetype match) const
{
    if (match < 0 || match >= qsizetype(m_ends.size()))
        return {};
    const quint32 begin = match == 0 ? 0 : m_ends[size_t(match) - 1];
    return std::span<const quint32>(m_positions).subspan(begin, m_ends[size_t(match)] - begin);
}

void BlankPositions::append(qsizetype match, std::span<const quint32> positions)
{
    Q_ASSERT(match >= qsizetype(m_ends.size()));
    m_ends.resize(size_t(match), quint32(m_positions.size()));
    m_positions.insert(m_positions.end(), positions.begin(), positions.end());
    m_ends.push_back(quint32(m_positions.size()));
}

namespace {

// One search: the query made ready, and scratch space shared by its rows.
class Search
{
public:
    explicit Search(const Query &query)
        : m_pattern(query.pattern ? &*query.pattern : nullptr),
          m_matcher(query.pattern ? *query.pattern : m_anyWord), m_hasTiles(!query.tiles.isEmpty()),
          m_tiles(query.tiles),
          // The pattern's own letters lie on the board: a word takes them and the tiles.
          m_pool(m_pattern ? m_tiles.withTiles(m_pattern->boardLetters()) : m_tiles),
          m_min(query.minLength), m_max(query.maxLength)
    {
    }
    Search(const Search &) = delete; // the matcher refers to members
    Search &operator=(const Search &) = delete;

    // The blanks that the row needs when it fits, else -1.
    int test(QByteArrayView row)
    {
        // A character takes one to four bytes.
        if ((m_min && row.size() < *m_min) || (m_max && (row.size() + 3) / 4 > *m_max))
            return -1;
        int needed = 0;
        bool scanned = false; // every byte seen to be ASCII
        m_letters = false;
        if (m_hasTiles) {
            needed = m_pool.blanksNeededAscii(row);
            if (needed == -1)
                return -1;
            if (needed == TileRack::kNotLetters)
                return testCharacters(row);
            scanned = true;
            m_letters = true;
        }
        if (m_pattern) {
            const PatternMatcher::Verdict verdict = m_matcher.matchAscii(row);
            if (verdict == PatternMatcher::Verdict::No)
                return -1;
            if (verdict == PatternMatcher::Verdict::NotAscii)
                return testCharacters(row);
        }
        if ((m_min || m_max) && !scanned && !isAscii(row))
            return testCharacters(row);
        return fitsLength(row.size()) ? needed : -1;
    }

    // The characters that blanks fill in a row that needs some.
    void blankPlaces(QByteArrayView row, std::vector<quint32> &out)
    {
        if (m_letters && !m_pattern) {
            m_tiles.blankPlacesAscii(row, out);
            return;
        }
        foldedCharacters(row, m_characters);
        m_taken.clear();
        if (m_pattern)
            m_matcher.boardPlaces(m_characters, m_taken);
        m_tiles.blankPlaces(m_characters, m_taken, m_counts, out);
    }

private:
    bool fitsLength(qsizetype length) const
    {
        return (!m_min || length >= *m_min) && (!m_max || length <= *m_max);
    }

    // The full way, by characters, for a row that is not all plain letters.
    int testCharacters(QByteArrayView row)
    {
        foldedCharacters(row, m_characters);
        if (!fitsLength(qsizetype(m_characters.size())))
            return -1;
        if (m_pattern && !m_matcher.matches(m_characters))
            return -1;
        return m_hasTiles ? m_pool.blanksNeeded(m_characters, m_counts) : 0;
    }

    const Pattern m_anyWord; // stands in for the matcher when there is no pattern
    const Pattern *m_pattern;
    PatternMatcher m_matcher;
    bool m_hasTiles;
    TileRack m_tiles;
    TileRack m_pool;
    std::optional<qsizetype> m_min, m_max;
    bool m_letters = false; // the row last tested was plain letters a to z
    std::vector<char32_t> m_characters;
    std::vector<bool> m_taken;
    TileRack::Counts m_counts;
};

} // namespace

bool asksNothing(const Query &query)
{
    const bool everyWord =
        !query.pattern || (query.pattern->places() == 0 && query.pattern->hasStar());
    return everyWord && query.tiles.isEmpty() && !query.minLength && !query.maxLength;
}

Matches find(const WordSelection &dictionary, const Query &query)
{
    if (asksNothing(query))
        return {dictionary, {}};
    return find(dictionary, query, 0, dictionary.size());
}

Matches find(const WordSelection &dictionary, const Query &query, qsizetype begin, qsizetype end)
{
    begin = std::clamp<qsizetype>(begin, 0, dictionary.size());
    end = std::clamp<qsizetype>(end, begin, dictionary.size());
    Search search(query);
    std::vector<quint32> rows;
    BlankPositions blanks;
    std::vector<quint32> positions;
    auto visit = [&](QByteArrayView row, quint32 storeRow) {
        const int needed = search.test(row);
        if (needed < 0)
            return;
        if (needed > 0) {
            positions.clear();
            search.blankPlaces(row, positions);
            Q_ASSERT(qsizetype(positions.size()) == needed);
            blanks.append(qsizetype(rows.size()), positions);
        }
        rows.push_back(storeRow);
    };
    const wordstore::WordStore::Lines lines = dictionary.store().plainLines();
    if (dictionary.isWholeStore() && lines.bytes) {
        // Straight from the store's buffer: the row number is the position.
        for (qsizetype i = begin; i < end; ++i) {
            const quint32 start = lines.starts[i];
            visit(QByteArrayView(lines.bytes + start, qsizetype(lines.starts[i + 1] - start - 1)),
                  quint32(i));
        }
    } else {
        for (qsizetype i = begin; i < end; ++i)
            visit(dictionary.rowBytes(i), quint32(dictionary.storeRow(i)));
    }
    rows.shrink_to_fit();
    return {WordSelection(dictionary.store(), std::move(rows)), std::move(blanks)};
}

qsizetype textIndex(QStringView word, quint32 position)
{
    qsizetype i = 0;
    for (quint32 n = 0; n < position && i < word.size(); ++n) {
        const bool pair =
            word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
    }
    return i;
}

} // namespace board

#include "core/board_search.h"

#include "core/tile_rack.h"
#include "core/word_characters.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <limits>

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

// The build's baseline processor may lack a bit-count instruction, and std::popcount then
// calls the library: these few operations cost less than that call, row after row.
int bitCount(quint32 x)
{
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return int((x * 0x01010101u) >> 24);
}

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
        makeRowFilter();
    }
    Search(const Search &) = delete; // the matcher refers to members
    Search &operator=(const Search &) = delete;

    // Whether mayFit can turn rows away: the query asks for tiles, letters or lengths that
    // not every row has.
    bool filtersRows() const { return m_filterTells; }

    // False for a row that cannot fit, known by its signature (WordStore::letterSignatures)
    // alone; true when the row must be tested. Without a branch: the search runs it on every
    // row, and no processor could foresee it.
    bool mayFit(quint32 signature) const
    {
        const bool other = (signature & WordStore::kSignatureOther) != 0;
        const quint32 letters = signature & kLetterBits;
        const qsizetype length = (signature >> WordStore::kSignatureLengthShift) & 31;
        return other | ((length >= m_filterMin) & (length <= m_filterMax) &
                        ((letters & m_required) == m_required) &
                        (bitCount(letters & ~m_poolLetters) <= m_poolBlanks));
    }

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
            needed = m_pool.blanksNeededAscii(row, m_places);
            if (needed == -1)
                return -1;
            if (needed == TileRack::kNotLetters)
                return testCharacters(row);
            scanned = true;
            m_letters = true;
            m_lastNeeded = needed;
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
            // The tiles alone: the test has just found the places in a short row.
            if (row.size() <= TileRack::kShortRow) {
                const size_t needed = out.size();
                out.resize(needed + size_t(m_lastNeeded));
                std::copy_n(m_places.begin(), m_lastNeeded, out.begin() + qsizetype(needed));
            } else {
                m_tiles.blankPlacesAscii(row, out);
            }
            return;
        }
        foldedCharacters(row, m_characters);
        m_taken.clear();
        if (m_pattern)
            m_matcher.boardPlaces(m_characters, m_taken);
        m_tiles.blankPlaces(m_characters, m_taken, m_counts, out);
    }

private:
    static constexpr quint32 kLetterBits = (quint32(1) << 26) - 1;
    using WordStore = wordstore::WordStore;

    // What every fitting row of plain letters a to z shares: each letter written in the
    // pattern lies in it, each of its distinct letters without a tile takes a blank, and its
    // length fits the bounds, the pattern's places and the tiles.
    void makeRowFilter()
    {
        qsizetype least = m_min.value_or(0);
        qsizetype most = m_max.value_or(std::numeric_limits<qsizetype>::max());
        if (m_pattern) {
            least = std::max(least, m_pattern->places());
            if (!m_pattern->hasStar())
                most = std::min(most, m_pattern->places());
            for (const char32_t c : m_pattern->boardLetters()) {
                if (c >= 'a' && c <= 'z')
                    m_required |= quint32(1) << (c - 'a');
            }
        }
        if (m_hasTiles) {
            most = std::min(most, m_pool.tileCount());
            m_poolLetters = m_pool.letterMask();
            m_poolBlanks = m_pool.blanks();
        }
        m_filterMin = least;
        m_filterMax = most;
        // A filter that lets most rows through would only cost a pass: a lowest length alone
        // turns few away.
        m_filterTells =
            m_hasTiles || m_required != 0 || m_max || (m_pattern && !m_pattern->hasStar());
    }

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
    TileRack::Places m_places{}; // of the row last tested, when m_letters
    int m_lastNeeded = 0;
    qsizetype m_filterMin = 0;
    qsizetype m_filterMax = 0;
    quint32 m_required = 0;
    quint32 m_poolLetters = kLetterBits; // no tiles: every letter is free
    int m_poolBlanks = 26;
    bool m_filterTells = false;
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
    auto line = [&lines](quint32 i) {
        const quint32 start = lines.starts[i];
        return QByteArrayView(lines.bytes + start, qsizetype(lines.starts[i + 1] - start - 1));
    };
    // Straight from the store's buffer when the row number is the position.
    const bool straight = dictionary.isWholeStore() && lines.bytes;
    // Most rows are known not to fit by their signatures, without reading their bytes.
    const std::span<const quint32> signatures = dictionary.store().madeLetterSignatures();
    if (signatures.empty() || !search.filtersRows()) {
        if (straight) {
            for (qsizetype i = begin; i < end; ++i)
                visit(line(quint32(i)), quint32(i));
        } else {
            for (qsizetype i = begin; i < end; ++i)
                visit(dictionary.rowBytes(i), quint32(dictionary.storeRow(i)));
        }
    } else if (straight) {
        // The signatures are read a run at a time without a branch on each (whether a row
        // may fit is beyond any processor's foresight), then the rows that may are tested.
        constexpr qsizetype kRun = 256;
        std::array<quint32, kRun> mayFit;
        for (qsizetype runBegin = begin; runBegin < end; runBegin += kRun) {
            const qsizetype runEnd = std::min(end, runBegin + kRun);
            size_t count = 0;
            for (qsizetype i = runBegin; i < runEnd; ++i) {
                mayFit[count] = quint32(i);
                count += search.mayFit(signatures[size_t(i)]) ? 1 : 0;
            }
            for (size_t k = 0; k < count; ++k)
                visit(line(mayFit[k]), mayFit[k]);
        }
    } else {
        for (qsizetype i = begin; i < end; ++i) {
            const qsizetype row = dictionary.storeRow(i);
            if (search.mayFit(signatures[size_t(row)]))
                visit(dictionary.rowBytes(i), quint32(row));
        }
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

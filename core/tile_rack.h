#pragma once
// A player's tiles, where "?" is a blank that stands for any one character. Which words the
// tiles make, how many blanks each needs (a real tile goes first wherever one fits, so a word
// takes the fewest blanks) and which characters the blanks fill. Characters compare
// case-folded, whole (as in the letter-pool test).
#include <QByteArrayView>
#include <QStringView>

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace board {

class TileRack
{
public:
    explicit TileRack(QStringView tiles);

    // The same tiles with these case-folded characters added as real tiles.
    TileRack withTiles(std::span<const char32_t> folded) const;

    // Counts left while a word is taken from the tiles: scratch space that a search keeps, so
    // that no word costs an allocation.
    struct Counts
    {
        std::array<int, 26> letters{};                // a to z
        std::vector<std::pair<char32_t, int>> others; // every other character, sorted
    };

    // Rows up to this length take the short way, with 16-bit counts.
    static constexpr qsizetype kShortRow = 255;
    // Where the blanks of a short row go, from its first byte.
    using Places = std::array<quint8, kShortRow + 1>;

    // Blanks that a word needs, or -1 when the tiles cannot make it. Inline, for the search's
    // every row: its bytes when they are all plain letters a to z, either case; kNotLetters
    // when one is not, and the word must then be counted by its characters. For a short row
    // that the tiles make, places[k] is then where blank k goes, as blankPlacesAscii finds
    // them; a longer row leaves places alone.
    static constexpr int kNotLetters = -2;
    int blanksNeededAscii(QByteArrayView row, Places &places) const
    {
        if (row.size() > kShortRow)
            return blanksNeededLong(row);
        // First the letters of which there is no tile at all, each a blank: most words that
        // the tiles cannot make are known by this cheaper count alone.
        int untiled = 0;
        for (const char c : row)
            untiled += m_untiled[static_cast<unsigned char>(c)];
        if (untiled > m_blanks)
            return -1;
        // Counted down in a copy of the tiles, without a branch on the letters, whose outcome
        // no processor could foresee; words are short, so stopping early would save little.
        std::array<qint16, 32> left = m_short;
        int needed = 0;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const unsigned index = unsigned((static_cast<unsigned char>(row[i]) | 0x20) - 'a');
            if (index >= 26)
                return kNotLetters;
            places[size_t(needed)] = quint8(i); // kept when this letter takes a blank
            needed += --left[index] < 0;
        }
        return needed <= m_blanks ? needed : -1;
    }
    // The letters a to z of which there is a tile (bit 0 for a), the blanks, and every tile.
    quint32 letterMask() const;
    int blanks() const { return m_blanks; }
    qsizetype tileCount() const;

    // The blanks of a row of plain letters that blanksNeededAscii found fit, as blankPlaces.
    void blankPlacesAscii(QByteArrayView row, std::vector<quint32> &out) const;
    // A word's case-folded characters.
    int blanksNeeded(std::span<const char32_t> folded, Counts &scratch) const;

    // For a word that the tiles make, the characters (positions from 0, appended to out in
    // order) that blanks fill. Characters with taken[i] set need no tile (they are on the
    // board); taken may be empty. Real tiles go to the first characters that they fit.
    void blankPlaces(std::span<const char32_t> folded, const std::vector<bool> &taken,
                     Counts &scratch, std::vector<quint32> &out) const;

private:
    void add(char32_t folded);
    void finish();
    int blanksNeededLong(QByteArrayView row) const;
    // Takes one tile for c from left; false when none is left.
    static bool take(Counts &left, char32_t c);

    Counts m_counts;
    int m_blanks = 0;
    // The counts of a to z for the short way (no more than a short row can use), 32 of them
    // so that a copy is a few vector moves.
    std::array<qint16, 32> m_short{};
    // 1 for each byte that is a letter a to z, either case, of which there is no tile.
    std::array<quint8, 256> m_untiled{};
};

} // namespace board

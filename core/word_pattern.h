#pragma once
// Word patterns, matched against the whole word without regard to case:
//   a letter   that letter
//   ?          any one character
//   *          any run of characters, the empty run included
//   [abc]      one of the characters listed
//   [^abc]     any one character but those listed
// Every other character (a digit, an apostrophe, a "^" outside a set) stands for itself.
//
// A word is matched by following every way through the pattern at once, one bit for each
// place in the pattern: each character of the word costs the same few operations on those
// bits, whatever the pattern holds, so no pattern can make the matcher go back over a word.
// Runs of "*" are one star.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

namespace board {

struct ParsedPattern;

class Pattern
{
public:
    // The empty pattern: it matches only the empty word.
    Pattern();

    bool matches(QStringView word) const;

    // The places that take exactly one character (all but the stars): the fewest characters
    // of a matching word, and the most when there is no star.
    qsizetype places() const { return qsizetype(m_places.size()); }
    bool hasStar() const { return m_star; }
    // The characters written in the pattern as themselves (case-folded), once per
    // occurrence. However a word is matched, each of them takes one character equal to it.
    const std::vector<char32_t> &boardLetters() const { return m_boardLetters; }

private:
    friend class PatternMatcher;
    friend ParsedPattern parsePattern(QStringView text);

    enum class Kind : quint8 { Letter, Any, OneOf, NoneOf };
    struct Place
    {
        Kind kind = Kind::Any;
        char32_t letter = 0;              // Kind::Letter
        quint32 setBegin = 0, setEnd = 0; // the set's members in m_members
    };
    bool placeMatches(const Place &place, char32_t folded) const;
    // Builds the bit masks once the places and stars are known.
    void compile(const std::vector<qsizetype> &starStates);
    // The row of m_masks for a case-folded character.
    qsizetype maskIndex(char32_t folded) const;

    std::vector<Place> m_places;
    std::vector<char32_t> m_members; // of every set, each set sorted
    std::vector<char32_t> m_boardLetters;
    // The state after i places is bit i. m_words 64-bit words hold one set of states.
    qsizetype m_words = 1;
    std::vector<std::uint64_t> m_loops; // states with a star: they take any character
    bool m_star = false;
    bool m_openEnd = false; // a star after the last place: once there, every word matches
    qsizetype m_tail = 0;   // places after the last star (none without a star)
    // For each character class, the states a character of it leads to from the state before:
    // bit i + 1 when place i takes it. Rows 0 to 127 are the ASCII characters, then one row
    // for each character above ASCII that the pattern names (m_named, sorted), then one for
    // every other character.
    std::vector<char32_t> m_named;
    std::vector<std::uint64_t> m_masks;
};

enum class PatternFault {
    None,
    Unclosed,    // "[" with no "]"
    Unopened,    // "]" with no "["
    EmptySet,    // "[]" or "[^]"
    NoLetterSet, // a set that lists no letter, such as "[12]"
    TooLong      // longer than kMaxPatternLength
};

// Longer patterns are refused: the tables built for a pattern grow with the square of its
// length, and no word a player looks for comes near this.
inline constexpr qsizetype kMaxPatternLength = 1000;

struct ParsedPattern
{
    Pattern pattern; // when fault is None
    PatternFault fault = PatternFault::None;
    QString faultText;      // one plain line naming the fault
    qsizetype faultAt = -1; // where in the text the faulty part begins
    bool ok() const { return fault == PatternFault::None; }
};

ParsedPattern parsePattern(QStringView text);

// Matches one pattern against many words, with scratch space of its own (one per search,
// not shared between threads).
class PatternMatcher
{
public:
    explicit PatternMatcher(const Pattern &pattern);

    enum class Verdict { No, Yes, NotAscii };
    // A row's bytes, when every byte is ASCII (one character each); NotAscii when one is not
    // and the answer needs them, and the row must then be matched by its characters.
    // Inline: a search calls it for every row.
    Verdict matchAscii(QByteArrayView row)
    {
        const Pattern &p = m_pattern;
        const qsizetype places = p.places();
        // A character takes one to four bytes.
        if (row.size() < places || (!p.m_star && row.size() > 4 * places))
            return Verdict::No;
        if (p.m_star && places == 0)
            return Verdict::Yes; // only a star: every word
        if (row.isEmpty())
            return places == 0 ? Verdict::Yes : Verdict::No;
        const auto *bytes = reinterpret_cast<const unsigned char *>(row.data());
        const std::uint64_t *masks = p.m_masks.data();
        if (p.m_words != 1)
            return matchAsciiWide(row);
        // The first character first: in a sorted list, rows that fail on it come in runs,
        // which the processor learns to foresee.
        const std::uint64_t loops = p.m_loops[0];
        if (bytes[0] >= 0x80)
            return Verdict::NotAscii;
        std::uint64_t state = (std::uint64_t(2) & masks[bytes[0]]) | (loops & 1);
        if (!state)
            return Verdict::No;
        const std::uint64_t openEnd = p.m_openEnd ? 1 : 0;
        if (state >> places & openEnd)
            return Verdict::Yes;
        // The places after the last star take the last characters: most words fail there at
        // once (a pattern "*ing"). Bytes below 0x80 are always whole characters in UTF-8.
        for (qsizetype t = 1; t <= p.m_tail; ++t) {
            const unsigned c = bytes[row.size() - t];
            if (c >= 0x80)
                break; // left to the full match
            if (!(masks[c] >> (places - t + 1) & 1))
                return Verdict::No;
        }
        for (qsizetype i = 1; i < row.size(); ++i) {
            const unsigned c = bytes[i];
            if (c >= 0x80)
                return Verdict::NotAscii;
            state = ((state << 1) & masks[c]) | (state & loops);
            if (!state)
                return Verdict::No; // no way left, whatever follows
            if (state >> places & openEnd)
                return Verdict::Yes; // the last place is passed and a star ends the pattern
        }
        return (state >> places & 1) ? Verdict::Yes : Verdict::No;
    }
    // A word's case-folded characters.
    bool matches(std::span<const char32_t> folded);
    // For a word that the pattern matches: which of its characters the board letters take
    // (out[i] for character i), placing each place of the pattern as far left as it goes.
    void boardPlaces(std::span<const char32_t> folded, std::vector<bool> &out);

private:
    Verdict matchAsciiWide(QByteArrayView row);
    const std::uint64_t *mask(char32_t folded) const;
    // One step of every way through the pattern: state becomes the states after c.
    void step(std::uint64_t *state, const std::uint64_t *maskRow) const;
    bool accepts(const std::uint64_t *state) const;
    bool isEmpty(const std::uint64_t *state) const;

    const Pattern &m_pattern;
    std::vector<std::uint64_t> m_state;
    std::vector<std::uint64_t> m_trace;
};

} // namespace board

/*
 * Parses a word pattern (letters, "?" for one character, "*" for any run, and "[...]" and "[^...]"
 * sets) into places, and compiles it into a bit-parallel automaton. State s means that s places
 * have matched, and state places() accepts. compile builds a mask row of the places each character
 * fits: one row per ASCII code, one per non-ASCII character the pattern names, and one shared row
 * for all others. It also builds a loop mask for the states where a star lets a state stay.
 * PatternMatcher steps a state vector through a word's folded characters by shifting and masking.
 * boardPlaces walks a match back to find which characters fell on letter places.
 */
#include "core/word_pattern.h"

#include "core/word_characters.h"

#include <QChar>
#include <algorithm>

namespace board {

namespace {

// Each ASCII code gets its own mask row, found by index; non-ASCII characters need a search of
// m_named.
constexpr qsizetype kAsciiRows = 128;
// The places after the last star that a row's last bytes are checked against first.
constexpr qsizetype kMaxTail = 4;

// One character of the pattern's text (a surrogate pair counts as one).
char32_t nextCharacter(QStringView text, qsizetype &i)
{
    // A high surrogate that is not followed by a low one is returned alone, as its code unit.
    const char16_t unit = text[i++].unicode();
    if (QChar::isHighSurrogate(unit) && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[i++].unicode());
    return unit;
}

bool testBit(const std::uint64_t *bits, qsizetype i)
{
    // Bit i lives in 64-bit word i / 64 at position i % 64; for example, bit 70 is bit 6 of word
    // 1.
    return bits[i / 64] >> (i % 64) & 1;
}

void setBit(std::uint64_t *bits, qsizetype i)
{
    bits[i / 64] |= std::uint64_t(1) << (i % 64);
}

ParsedPattern faulty(PatternFault fault, const QString &text, qsizetype at)
{
    ParsedPattern parsed;
    parsed.fault = fault;
    parsed.faultText = text;
    parsed.faultAt = at;
    return parsed;
}

} // namespace

Pattern::Pattern()
{
    // Compiling at construction gives even an unparsed pattern valid masks and state words, so a
    // matcher can be built from it.
    compile({});
}

bool Pattern::matches(QStringView word) const
{
    std::vector<char32_t> folded;
    foldedCharacters(word, folded);
    // Each call folds the word and builds a matcher afresh; a kept PatternMatcher reuses its state
    // buffer across words.
    return PatternMatcher(*this).matches(folded);
}

bool Pattern::placeMatches(const Place &place, char32_t folded) const
{
    switch (place.kind) {
    case Kind::Letter:
        return folded == place.letter;
    case Kind::Any:
        return true;
    case Kind::OneOf:
    case Kind::NoneOf: {
        // Each set's members sit sorted and unique in [setBegin, setEnd) of m_members, as
        // parsePattern leaves them, which the binary search needs.
        const bool listed = std::binary_search(m_members.begin() + place.setBegin,
                                               m_members.begin() + place.setEnd, folded);
        // A hit is a match for OneOf, and a miss is a match for NoneOf.
        return listed == (place.kind == Kind::OneOf);
    }
    }
    return false;
}

qsizetype Pattern::maskIndex(char32_t folded) const
{
    // Rows 0 to 127 are ASCII codes, then one row per named character in m_named's sorted order,
    // then a last row for every other character; with two named characters, the second is row 129
    // and any other character is row 130.
    if (folded < kAsciiRows)
        return qsizetype(folded);
    const auto it = std::lower_bound(m_named.begin(), m_named.end(), folded);
    if (it != m_named.end() && *it == folded)
        return kAsciiRows + (it - m_named.begin());
    return kAsciiRows + qsizetype(m_named.size());
}

void Pattern::compile(const std::vector<qsizetype> &starStates)
{
    const qsizetype count = places();
    // Bits 0 to count are needed, so count / 64 + 1 words hold them; 64 places need bits 0 to 64,
    // which is two words.
    m_words = count / 64 + 1; // states 0 to count
    m_loops.assign(size_t(m_words), 0);
    for (const qsizetype state : starStates)
        setBit(m_loops.data(), state);
    m_star = !starStates.empty();
    // A star at the very end takes whatever follows, so matching may stop as soon as the accepting
    // state is reached.
    m_openEnd = m_star && starStates.back() == count;
    // Places after the last star (all places when there is none) match the word's last characters
    // one to one; "a*bc" has count 3 and its last star at state 1, so the tail is 2.
    const qsizetype tail = m_star ? count - starStates.back() : count;
    m_tail = std::min(tail, kMaxTail);

    // m_named collects every non-ASCII character that a letter place or a set mentions, sorted and
    // without repeats, so maskIndex can binary-search it.
    m_named.clear();
    for (const Place &place : m_places) {
        if (place.kind == Kind::Letter && place.letter >= kAsciiRows)
            m_named.push_back(place.letter);
        for (quint32 i = place.setBegin; i < place.setEnd; ++i) {
            if (m_members[i] >= kAsciiRows)
                m_named.push_back(m_members[i]);
        }
    }
    std::sort(m_named.begin(), m_named.end());
    m_named.erase(std::unique(m_named.begin(), m_named.end()), m_named.end());

    const qsizetype rows = kAsciiRows + qsizetype(m_named.size()) + 1;
    m_masks.assign(size_t(rows * m_words), 0);
    // A character that fits place i sets bit i + 1, because a step shifts state i into i + 1 and
    // keeps it only where this bit is set.
    auto fill = [&](qsizetype row, char32_t folded) {
        std::uint64_t *bits = m_masks.data() + row * m_words;
        for (qsizetype i = 0; i < count; ++i) {
            if (placeMatches(m_places[size_t(i)], folded))
                setBit(bits, i + 1);
        }
    };
    for (char32_t c = 0; c < kAsciiRows; ++c)
        fill(qsizetype(c), foldCharacter(c));
    for (size_t j = 0; j < m_named.size(); ++j)
        fill(kAsciiRows + qsizetype(j), m_named[j]);
    // A character that the pattern does not name: only "?" and "[^...]" take it.
    std::uint64_t *other = m_masks.data() + (rows - 1) * m_words;
    for (qsizetype i = 0; i < count; ++i) {
        const Kind kind = m_places[size_t(i)].kind;
        if (kind == Kind::Any || kind == Kind::NoneOf)
            setBit(other, i + 1);
    }
}

ParsedPattern parsePattern(QStringView text)
{
    // Length is checked in UTF-16 units before any parsing, and the fault points at the first unit
    // past the limit.
    if (text.size() > kMaxPatternLength) {
        return faulty(
            PatternFault::TooLong,
            QStringLiteral("A pattern holds at most %1 characters.").arg(kMaxPatternLength),
            kMaxPatternLength);
    }
    ParsedPattern parsed;
    Pattern &p = parsed.pattern;
    using Kind = Pattern::Kind;
    std::vector<qsizetype> starStates;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        const char32_t c = nextCharacter(text, i);
        if (c == '*') {
            // A star's state is the count of places before it; stars in a row give one state,
            // since "**" takes what "*" takes.
            const qsizetype state = p.places();
            if (starStates.empty() || starStates.back() != state)
                starStates.push_back(state);
        } else if (c == '?') {
            p.m_places.push_back({Kind::Any});
            // "*?" takes what "?*" takes: the star goes after, so that a run such as
            // "*?*?*?" becomes "???*", whose end the matcher sees at once.
            if (!starStates.empty() && starStates.back() == p.places() - 1)
                starStates.back() = p.places();
        } else if (c == ']') {
            return faulty(PatternFault::Unopened, QStringLiteral("A \"]\" has no opening \"[\"."),
                          at);
        } else if (c == '[') {
            // A "^" right after "[" negates the set; anywhere else it is an ordinary member.
            const bool negated = i < text.size() && text[i] == QLatin1Char('^');
            if (negated)
                ++i;
            const auto begin = quint32(p.m_members.size());
            bool closed = false;
            bool letter = false;
            while (i < text.size()) {
                const char32_t member = nextCharacter(text, i);
                if (member == ']') {
                    closed = true;
                    break;
                }
                if (member == '[')
                    break; // this set was left open before the next began
                // Members need not all be letters, but at least one must be: "[a-]" is taken and
                // "[-]" is refused.
                letter = letter || QChar::isLetter(member);
                p.m_members.push_back(foldCharacter(member));
            }
            if (!closed) {
                return faulty(PatternFault::Unclosed,
                              QStringLiteral("A \"[\" has no closing \"]\"."), at);
            }
            // The set's text from "[" through "]" names it in the fault messages.
            const QStringView set = text.sliced(at, i - at);
            if (p.m_members.size() == begin) {
                return faulty(PatternFault::EmptySet,
                              QStringLiteral("An empty \"%1\" holds no letter.").arg(set), at);
            }
            if (!letter) {
                return faulty(PatternFault::NoLetterSet,
                              QStringLiteral("The set \"%1\" holds no letter.").arg(set), at);
            }
            // Sorting and dropping repeats within the set's own range readies it for binary search
            // in placeMatches.
            std::sort(p.m_members.begin() + begin, p.m_members.end());
            p.m_members.erase(std::unique(p.m_members.begin() + begin, p.m_members.end()),
                              p.m_members.end());
            // The set's place keeps the letter field at 0 and records its range in m_members.
            p.m_places.push_back(
                {negated ? Kind::NoneOf : Kind::OneOf, 0, begin, quint32(p.m_members.size())});
        } else {
            const char32_t folded = foldCharacter(c);
            p.m_places.push_back({Kind::Letter, folded});
            // Only literal letters go to m_boardLetters; sets and "?" are not recorded there.
            p.m_boardLetters.push_back(folded);
        }
    }
    // The masks and loops are built only once every place and star is known.
    p.compile(starStates);
    return parsed;
}

PatternMatcher::PatternMatcher(const Pattern &pattern)
    : m_pattern(pattern), m_state(size_t(pattern.m_words))
{
}

const std::uint64_t *PatternMatcher::mask(char32_t folded) const
{
    // maskIndex gives the row, and rows lie m_words words apart.
    return m_pattern.m_masks.data() + m_pattern.maskIndex(folded) * m_pattern.m_words;
}

void PatternMatcher::step(std::uint64_t *state, const std::uint64_t *maskRow) const
{
    // From the highest word down, so that each word still sees the old bit carried in.
    const std::uint64_t *loops = m_pattern.m_loops.data();
    // Each state moves on one place when the character fits that place, and a state at a star also
    // keeps itself; for "a*b" and "axb", the states go {0}, then {1}, then {1} (x kept by the
    // star), then {1, 2}, which accepts.
    for (qsizetype w = m_pattern.m_words - 1; w >= 0; --w) {
        // The top bit of the word below moves into bit 0 of this word, since the shift spans
        // words.
        const std::uint64_t carry = w > 0 ? state[w - 1] >> 63 : 0;
        state[w] = (((state[w] << 1) | carry) & maskRow[w]) | (state[w] & loops[w]);
    }
}

bool PatternMatcher::accepts(const std::uint64_t *state) const
{
    // Accepting means every place has matched, so bit places() is set.
    return testBit(state, m_pattern.places());
}

bool PatternMatcher::isEmpty(const std::uint64_t *state) const
{
    return std::all_of(state, state + m_pattern.m_words, [](std::uint64_t w) { return w == 0; });
}

PatternMatcher::Verdict PatternMatcher::matchAsciiWide(QByteArrayView row)
{
    const qsizetype places = m_pattern.places();
    // After the last star, places match one to one, so the t-th byte from the end must fit place
    // bit places - t + 1; for "*ing", a row whose last byte is not "g" is refused before any step.
    for (qsizetype t = 1; t <= m_pattern.m_tail; ++t) {
        const auto c = static_cast<unsigned char>(row[row.size() - t]);
        // A byte of 0x80 or more may belong to a multi-byte character, so the quick check stops
        // there.
        if (c >= 0x80)
            break;
        if (!testBit(mask(c), places - t + 1))
            return Verdict::No;
    }
    std::fill(m_state.begin(), m_state.end(), 0);
    m_state[0] = 1;
    for (const char byte : row) {
        const auto c = static_cast<unsigned char>(byte);
        // Bytes of 0x80 and up are left to a match by characters; NotAscii says only that this
        // path could not decide.
        if (c >= 0x80)
            return Verdict::NotAscii;
        step(m_state.data(), mask(c));
        // With no state alive, no continuation can match, so the rest of the row is skipped.
        if (isEmpty(m_state.data()))
            return Verdict::No;
        // With a trailing star, reaching the accepting state once is enough, because the star
        // takes the rest.
        if (m_pattern.m_openEnd && accepts(m_state.data()))
            return Verdict::Yes;
    }
    return accepts(m_state.data()) ? Verdict::Yes : Verdict::No;
}

bool PatternMatcher::matches(std::span<const char32_t> folded)
{
    // Each place takes exactly one character, so a word shorter than the count of places cannot
    // match.
    if (qsizetype(folded.size()) < m_pattern.places())
        return false;
    std::fill(m_state.begin(), m_state.end(), 0);
    m_state[0] = 1;
    for (const char32_t c : folded) {
        step(m_state.data(), mask(c));
        if (isEmpty(m_state.data()))
            return false;
        if (m_pattern.m_openEnd && accepts(m_state.data()))
            return true;
    }
    return accepts(m_state.data());
}

void PatternMatcher::boardPlaces(std::span<const char32_t> folded, std::vector<bool> &out)
{
    const qsizetype words = m_pattern.m_words;
    const qsizetype length = qsizetype(folded.size());
    out.assign(size_t(length), false);
    // The states after each character, then one way back from the end through them.
    m_trace.assign(size_t((length + 1) * words), 0);
    // Before the first character, only state 0 is set.
    m_trace[0] = 1;
    for (qsizetype i = 0; i < length; ++i) {
        std::uint64_t *next = m_trace.data() + (i + 1) * words;
        std::copy_n(m_trace.data() + i * words, words, next);
        step(next, mask(folded[size_t(i)]));
    }
    // The walk back starts from the accepting state.
    qsizetype state = m_pattern.places();
    if (!testBit(m_trace.data() + length * words, state))
        return; // not a match
    const std::uint64_t *loops = m_pattern.m_loops.data();
    for (qsizetype i = length; i > 0; --i) {
        const std::uint64_t *before = m_trace.data() + (i - 1) * words;
        // A star takes the character wherever it can: the places then lie as far left as
        // they go.
        if (testBit(loops, state) && testBit(before, state))
            continue;
        --state; // place `state` took character i - 1
        // The walk keeps the rule that trace i holds state, so a state not kept by a star must
        // have come by a shift from state - 1 in the trace before.
        Q_ASSERT(state >= 0 && testBit(before, state));
        // Only characters on literal letter places are marked; those taken by "?", sets or stars
        // stay false.
        if (m_pattern.m_places[size_t(state)].kind == Pattern::Kind::Letter)
            out[size_t(i - 1)] = true;
    }
}

} // namespace board

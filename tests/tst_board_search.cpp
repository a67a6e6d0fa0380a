// Searches at the board: word patterns and their faults, tiles with blanks, a pattern with
// tiles, length bounds; each against a small fixture list and against a simple model on
// random inputs.
#include "core/board_search.h"
#include "core/board_search_threads.h"
#include "core/word_pattern.h"
#include "core/word_store.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <optional>

using namespace board;
using wordstore::WordSelection;
using wordstore::WordStore;

// PatternFault is used as a data column in patternFaults_data, which needs it registered as a
// metatype.
Q_DECLARE_METATYPE(board::PatternFault)

namespace {

// ---- A simple model: backtracking over whole characters, to compare against ----

std::vector<char32_t> folded(const QString &text)
{
    std::vector<char32_t> out;
    // Each code point is case-folded on its own, so the model compares folded characters just as
    // it folds the pattern.
    for (const char32_t c : text.toUcs4())
        out.push_back(QChar::toCaseFolded(c));
    return out;
}

// ModelPlace is one place of a parsed pattern. A Letter is any character that stands for itself,
// an apostrophe included.
struct ModelPlace
{
    enum Kind { Letter, Any, Star, OneOf, NoneOf } kind;
    char32_t letter = 0;
    std::vector<char32_t> set = {};
    // Star takes nothing here; modelAlignments handles it. A set holds folded characters, so c
    // must be folded too.
    bool takes(char32_t c) const
    {
        const bool listed = std::find(set.begin(), set.end(), c) != set.end();
        return kind == Any || (kind == Letter && c == letter) || (kind == OneOf && listed) ||
               (kind == NoneOf && !listed);
    }
};

// Only for patterns that the parser accepts.
std::vector<ModelPlace> modelPattern(const QString &text)
{
    std::vector<ModelPlace> places;
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '*') {
            places.push_back({ModelPlace::Star});
        } else if (c == '?') {
            places.push_back({ModelPlace::Any});
        } else if (c == '[') {
            ModelPlace set{ModelPlace::OneOf};
            // The caller passes only accepted patterns, so a '[' is always followed by at least
            // one more character and a closing ']'.
            if (chars[++i] == '^') {
                set.kind = ModelPlace::NoneOf;
                ++i;
            }
            // Everything up to the next ']' joins the set; the parser rejects a '[' inside a set,
            // so none can appear here.
            for (; chars[i] != ']'; ++i)
                set.set.push_back(QChar::toCaseFolded(chars[i]));
            places.push_back(set);
        } else {
            places.push_back({ModelPlace::Letter, char32_t(QChar::toCaseFolded(c))});
        }
    }
    return places;
}

// The ways the pattern matches the word (the first 64 of them, the leftmost first): for each,
// which characters its letters take. dead remembers where no way leads on.
bool modelAlignments(const std::vector<ModelPlace> &p, const std::vector<char32_t> &w, size_t pi,
                     size_t wi, std::vector<bool> &board, std::vector<std::vector<bool>> &out,
                     std::vector<bool> &dead)
{
    // After 64 alignments the search stops and reports success, so the memo below never marks a
    // state dead only because the cap was hit.
    if (out.size() >= 64)
        return true;
    // States form a grid of (places + 1) × (characters + 1); the caller sizes dead to match. For
    // example, 3 places over a 4-character word give 20 states.
    const size_t state = pi * (w.size() + 1) + wi;
    if (dead[state])
        return false;
    bool found = false;
    // The end of the pattern completes an alignment only if the whole word has been used.
    if (pi == p.size()) {
        found = wi == w.size();
        if (found)
            out.push_back(board);
    } else if (p[pi].kind == ModelPlace::Star) {
        // A star may take any run from wi onward, the empty run first. found is ORed after the
        // call, so every run is tried and its alignments are collected.
        for (size_t end = wi; end <= w.size(); ++end)
            found = modelAlignments(p, w, pi + 1, end, board, out, dead) || found;
    } else if (wi < w.size() && p[pi].takes(w[wi])) {
        // Only a Letter place lies on the board. Characters taken by '?' or a set are not on the
        // board, so tiles must fill them.
        board[wi] = p[pi].kind == ModelPlace::Letter;
        found = modelAlignments(p, w, pi + 1, wi + 1, board, out, dead);
        // The mark is cleared again so that other branches start from the board as it was.
        board[wi] = false;
    }
    if (!found)
        dead[state] = true;
    return found;
}

// Blanks needed to fill the characters not on the board from the tiles.
int modelBlanks(const std::vector<char32_t> &w, const std::vector<bool> &board,
                std::vector<char32_t> tiles)
{
    // tiles comes by value, so each alignment starts from the full set. Since a tile fits only its
    // own character, taking any match first never costs a blank.
    int needed = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        if (board[i])
            continue;
        const auto it = std::find(tiles.begin(), tiles.end(), w[i]);
        if (it == tiles.end())
            ++needed;
        else
            tiles.erase(it);
    }
    return needed;
}

// The words of a list written with the letters that blanks fill in capitals ("reTains").
QStringList marked(const Matches &matches)
{
    QStringList out;
    for (qsizetype i = 0; i < matches.words.size(); ++i) {
        QString word = matches.words.word(i);
        for (const quint32 at : matches.blanks.of(i)) {
            // textIndex turns a character position into a QString index, so a surrogate pair spans
            // two code units and is replaced whole.
            const qsizetype index = textIndex(word, at);
            const qsizetype size = textIndex(word, at + 1) - index;
            word.replace(index, size, word.mid(index, size).toUpper());
        }
        out << word;
    }
    return out;
}

Query query(const QString &pattern, const QString &tiles, std::optional<qsizetype> min = {},
            std::optional<qsizetype> max = {})
{
    Query q;
    // An empty pattern leaves q.pattern at its default, which the model treats as "*".
    if (!pattern.isEmpty()) {
        const ParsedPattern parsed = parsePattern(pattern);
        // Q_ASSERT acts only in debug builds; every caller here passes a pattern the parser
        // accepts.
        Q_ASSERT(parsed.ok());
        q.pattern = parsed.pattern;
    }
    q.tiles = tiles;
    q.minLength = min;
    q.maxLength = max;
    return q;
}

// The fixture is in store order, which every expected list keeps. It includes an apostrophe, an
// accented letter and a character outside the BMP.
const QStringList kFixture{"aa",
                           "ab",
                           "ate",
                           "bad",
                           "bead",
                           "cab",
                           "dab",
                           "eat",
                           "quiz",
                           "retains",
                           "stainer",
                           "ta",
                           "tat",
                           "tea",
                           "zzz",
                           "don't",
                           QStringLiteral("café"),
                           QStringLiteral("😀x")};

} // namespace

class TestBoardSearch : public QObject
{
    Q_OBJECT

private slots:
    void patternFaults_data();
    void patternFaults();
    void patternMatches_data();
    void patternMatches();
    void find_data();
    void find();
    void findOnPartsOfStores();
    void findOnThreadsJoinsInOrder();
    void longWords();
    void findAgreesWithModel();
};

void TestBoardSearch::patternFaults_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<PatternFault>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    // A faultAt of -1 together with empty text means no fault.
    const PatternFault none = PatternFault::None;
    QTest::addRow("empty") << "" << none << "" << -1;
    QTest::addRow("stars and sets") << "**[^a]?[bc]*" << none << "" << -1;
    // A caret outside a set is a plain character.
    QTest::addRow("caret outside a set") << "a^" << none << "" << -1;
    QTest::addRow("no closing bracket")
        << "c[ab" << PatternFault::Unclosed << "A \"[\" has no closing \"]\"." << 1;
    QTest::addRow("a set opened inside a set")
        << "[ab[cd]" << PatternFault::Unclosed << "A \"[\" has no closing \"]\"." << 0;
    QTest::addRow("caret and nothing else")
        << "[^" << PatternFault::Unclosed << "A \"[\" has no closing \"]\"." << 0;
    QTest::addRow("empty set") << "a[]" << PatternFault::EmptySet
                               << "An empty \"[]\" holds no letter." << 1;
    QTest::addRow("empty negated set")
        << "[^]" << PatternFault::EmptySet << "An empty \"[^]\" holds no letter." << 0;
    QTest::addRow("set of digits")
        << "?[12]" << PatternFault::NoLetterSet << "The set \"[12]\" holds no letter." << 1;
    QTest::addRow("set of wildcards")
        << "[?*]" << PatternFault::NoLetterSet << "The set \"[?*]\" holds no letter." << 0;
    QTest::addRow("closing bracket alone")
        << "ab]" << PatternFault::Unopened << "A \"]\" has no opening \"[\"." << 2;
    // One character over kMaxPatternLength faults at index kMaxPatternLength, the first character
    // past the limit.
    QTest::addRow("too long") << QString(kMaxPatternLength + 1, QLatin1Char('a'))
                              << PatternFault::TooLong << "A pattern holds at most 1000 characters."
                              << int(kMaxPatternLength);
    QTest::addRow("longest allowed")
        << QString(kMaxPatternLength, QLatin1Char('?')) << none << "" << -1;
}

void TestBoardSearch::patternFaults()
{
    QFETCH(QString, pattern);
    QFETCH(PatternFault, fault);
    QFETCH(QString, text);
    QFETCH(int, at);
    const ParsedPattern parsed = parsePattern(pattern);
    QCOMPARE(parsed.fault, fault);
    QCOMPARE(parsed.ok(), fault == PatternFault::None);
    QCOMPARE(parsed.faultText, text);
    QCOMPARE(parsed.faultAt, qsizetype(at));
}

void TestBoardSearch::patternMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("matching");
    QTest::addColumn<QStringList>("failing");
    QTest::addRow("letters, whole word")
        << "cat" << QStringList{"cat", "CAT", "Cat"} << QStringList{"cats", "scat", "ca", ""};
    QTest::addRow("question mark")
        << "c?t" << QStringList{"cat", "cut", "c't", "CÉT"} << QStringList{"ct", "caat"};
    QTest::addRow("star, empty run included")
        << "c*t" << QStringList{"ct", "cat", "coconut"} << QStringList{"cats", "tact"};
    QTest::addRow("stars in a row are one")
        << "****a***" << QStringList{"a", "banana"} << QStringList{"", "bbb"};
    QTest::addRow("star alone") << "*" << QStringList{"", "a", "don't"} << QStringList{};
    QTest::addRow("set") << "[bc]at" << QStringList{"bat", "CAT"} << QStringList{"hat", "at"};
    QTest::addRow("negated set") << "[^bc]at" << QStringList{"hat", "Éat", "'at"}
                                 << QStringList{"bat", "Cat", "at"};
    QTest::addRow("set is case-blind")
        << "[ÉB]" << QStringList{"é", "b", "É"} << QStringList{"e", "c"};
    // An apostrophe, a digit, '-' and a caret outside a set must each be matched exactly.
    QTest::addRow("other characters stand for themselves")
        << "don't-1^" << QStringList{"DON'T-1^"} << QStringList{"dont-1^", "don't-2^"};
    QTest::addRow("accented letter")
        << "caf?" << QStringList{"café", "CAFÉ", "cafe"} << QStringList{"caf", "cafés"};
    QTest::addRow("a surrogate pair is one character")
        << "?x" << QStringList{QStringLiteral("😀x")} << QStringList{"x"};
    // U+212A case-folds to k, so it matches k in either case.
    QTest::addRow("Kelvin sign is k")
        << QStringLiteral("\u212A?") << QStringList{"ka", "Ka"} << QStringList{"a"};
    // Eight stars force many ways to split a word; the second matching word is
    // "xaxaxaxaxaxaxaxbxb", which ends in b.
    QTest::addRow("many stars") << "*a*a*a*a*a*a*a*b"
                                << QStringList{"aaaaaaab", "xaxaxaxaxaxaxaxbx" + QString("b")}
                                << QStringList{"aaaaaaa", "aaaaaab", "aaaaaaaba"};
    QTest::addRow("two hundred stars")
        << QString(200, QLatin1Char('*')) + "z" << QStringList{"z", "quiz"} << QStringList{"zq"};
    // Past one 64-bit word of states: the carry between words must hold.
    QTest::addRow("seventy places")
        << QString(70, QLatin1Char('?')) << QStringList{QString(70, QLatin1Char('x'))}
        << QStringList{QString(69, QLatin1Char('x')), QString(71, QLatin1Char('x'))};
    // The sixty-three '?' fill one 64-bit word of states, so a and the star fall in the next one.
    QTest::addRow("long pattern with a star")
        << QString(63, QLatin1Char('?')) + "a*b"
        << QStringList{QString(63, QLatin1Char('x')) + "ab",
                       QString(63, QLatin1Char('x')) + "axyzb"}
        << QStringList{QString(63, QLatin1Char('x')) + "xb", QString(62, QLatin1Char('x')) + "ab"};
}

void TestBoardSearch::patternMatches()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, matching);
    QFETCH(QStringList, failing);
    const ParsedPattern parsed = parsePattern(pattern);
    QVERIFY(parsed.ok());
    for (const QString &word : matching)
        QVERIFY2(parsed.pattern.matches(word), qPrintable(word));
    for (const QString &word : failing)
        QVERIFY2(!parsed.pattern.matches(word), qPrintable(word));
    // The search's own path over rows of bytes gives the same answers.
    const WordSelection found =
        board::find(WordStore(matching + failing), query(pattern, {})).words;
    QCOMPARE(found.toStringList(), matching);
}

void TestBoardSearch::find_data()
{
    using Bound = std::optional<qsizetype>;
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<Bound>("min");
    QTest::addColumn<Bound>("max");
    QTest::addColumn<QStringList>("found"); // the letters that blanks fill in capitals
    const Bound any;
    // Each tile serves at most once, so "aa" and "tat" are out, while "ate", "eat", "ta" and "tea"
    // fit.
    QTest::addRow("tiles alone") << ""
                                 << "tea" << any << any << QStringList{"ate", "eat", "ta", "tea"};
    // "ta" uses the t and a blank for its a, so the blank is shown as "tA". "tat" would need a
    // second t.
    QTest::addRow("a blank fills the missing letter")
        << ""
        << "te?" << any << any << QStringList{"Ate", "eAt", "tA", "teA"};
    QTest::addRow("real tiles go to the first letters that they fit")
        << ""
        << "a?" << any << any << QStringList{"aA", "aB", "Ta"};
    // Two blanks fit every two-character word; 😀 counts as one character, and toUpper leaves it
    // unchanged.
    QTest::addRow("blanks alone") << ""
                                  << "??" << any << any
                                  << QStringList{"AA", "AB", "TA", QStringLiteral("😀X")};
    // Tiles are folded, so capitals match small letters. Neither word of seven letters has an s
    // among the tiles, so the blank makes it; "tat" takes its second t from the blank.
    QTest::addRow("tiles in capitals")
        << ""
        << "RETAIN?" << any << any
        << QStringList{"aA", "aB", "ate", "eat", "retainS", "Stainer", "ta", "taT", "tea"};
    // "cab" takes the blank for its b; "café" takes it for its é.
    QTest::addRow("accented letter by blank")
        << ""
        << "CAF?" << any << any << QStringList{"aA", "aB", "caB", "Ta", QStringLiteral("cafÉ")};
    QTest::addRow("apostrophe as a tile") << ""
                                          << "DON'T" << any << any << QStringList{"don't"};
    // With no tiles, nothing is marked: only the pattern decides.
    QTest::addRow("pattern alone")
        << "?a?"
        << "" << any << any << QStringList{"bad", "cab", "dab", "eat", "tat"};
    // The t is on the board. In "tat" the real a takes the a, so the last t needs the blank; in
    // "tea" the blank becomes the e.
    QTest::addRow("board letters cost no tile") << "t??"
                                                << "a?" << any << any << QStringList{"taT", "tEa"};
    QTest::addRow("pattern in capitals") << "T?A"
                                         << "E" << any << any << QStringList{"tea"};
    // The first a lies on the board and the second takes the tile; no other word fits with one a
    // alone.
    QTest::addRow("board letter also held as a tile") << "a*"
                                                      << "a" << any << any << QStringList{"aa"};
    // Each word's a on the board is the first one that fits, so the blank fills the other
    // character.
    QTest::addRow("the first letter that fits lies on the board")
        << "*a*"
        << "?" << any << any << QStringList{"aA", "aB", "Ta"};
    // A set is not on the board, so its letter needs a tile: "bad" uses b and d, "cab" uses c and
    // b, and "dab" fails the set.
    QTest::addRow("sets take tiles") << "[bc]a?"
                                     << "bcd" << any << any << QStringList{"bad", "cab"};
    // In "bad" the blank is the b and the real d is the d; "cab" would need two tiles besides its
    // a.
    QTest::addRow("set filled by a blank") << "[bc]a?"
                                           << "d?" << any << any << QStringList{"Bad"};
    QTest::addRow("blank beside an apostrophe") << "do?'t"
                                                << "?" << any << any << QStringList{"doN't"};
    QTest::addRow("accented letter by blank, with a pattern")
        << "caf?"
        << "?" << any << any << QStringList{QStringLiteral("cafÉ")};
    // Bounds count from 7 to 7 inclusive, with no pattern and no tiles.
    QTest::addRow("length alone") << ""
                                  << "" << Bound(7) << Bound(7)
                                  << QStringList{"retains", "stainer"};
    // 😀x counts as two characters, although 😀 takes two UTF-16 units.
    QTest::addRow("length counts characters")
        << ""
        << "" << Bound(2) << Bound(2) << QStringList{"aa", "ab", "ta", QStringLiteral("😀x")};
    // Three blanks with a minimum of 3 leave only three-letter words, each letter a blank.
    QTest::addRow("length with tiles")
        << ""
        << "???" << Bound(3) << any
        << QStringList{"ATE", "BAD", "CAB", "DAB", "EAT", "TAT", "TEA", "ZZZ"};
    // "retains" and "stainer" are too long, and "😀x" too short.
    QTest::addRow("length with a pattern")
        << "*"
        << "" << Bound(4) << Bound(5)
        << QStringList{"bead", "quiz", "don't", QStringLiteral("café")};
    // The widest possible bounds must not overflow, and they change nothing.
    QTest::addRow("bounds as wide as they go")
        << "?a?"
        << "" << Bound(0) << Bound(std::numeric_limits<qsizetype>::max())
        << QStringList{"bad", "cab", "dab", "eat", "tat"};
    // A minimum above the maximum simply finds nothing.
    QTest::addRow("lowest bound above highest") << ""
                                                << "" << Bound(5) << Bound(4) << QStringList{};
}

void TestBoardSearch::find()
{
    using Bound = std::optional<qsizetype>;
    QFETCH(QString, pattern);
    QFETCH(QString, tiles);
    QFETCH(Bound, min);
    QFETCH(Bound, max);
    QFETCH(QStringList, found);
    const WordStore store(kFixture);
    const Query q = query(pattern, tiles, min, max);
    const Matches matches = board::find(store, q);
    QCOMPARE(marked(matches), found);
    // The result is a selection over the same store's rows, not a copy of it.
    QVERIFY(matches.words.store().sharesRowsWith(store));
    // Again once the letter signatures are made: the rows they turn away are rows that do not
    // fit, and the blanks stay where they were.
    store.letterSignatures();
    QCOMPARE(marked(board::find(store, q)), found);
}

void TestBoardSearch::findOnPartsOfStores()
{
    // Rows with other line ends, and a selection of some rows in another order, are read
    // through the store rather than straight from its buffer.
    const WordStore crlf = WordStore::fromFileBytes("bat\r\ntab\r\nbee\r\nabt\r\n");
    const WordStore store(QStringList{"bat", "tab", "bee", "abt"});
    // The selection holds "abt" then "bat", in that order.
    const WordSelection some(store, {3, 0});
    for (const bool signatures : {false, true}) {
        if (signatures) {
            crlf.letterSignatures();
            store.letterSignatures();
        }
        // Every word uses the real a and t, so the blank makes the b.
        QCOMPARE(marked(board::find(crlf, query("", "at?"))), (QStringList{"Bat", "taB", "aBt"}));
        // "?*" keeps only non-empty words. With one real t, the other two letters of each word are
        // blanks.
        QCOMPARE(marked(board::find(some, query("?*", "t??"))), (QStringList{"ABt", "BAt"}));
    }
}

void TestBoardSearch::findOnThreadsJoinsInOrder()
{
    // Runs of rows that end where blanks lie on both sides of the seams, a selection in another
    // order, and lists long enough to be split for real: always what one search finds.
    QStringList words;
    // The list runs to three full runs plus 17 rows; two rows in three get an "s", so "te?s" and
    // "*s" find words on both sides of each seam.
    for (int i = 0; i < int(kRowsPerThread) * 3 + 17; ++i)
        words << kFixture[i % kFixture.size()] + (i % 3 == 0 ? QString() : QStringLiteral("s"));
    const WordStore store(words);
    std::vector<quint32> backwards;
    // i-- > 0 counts down to 0 without passing below it, giving every row from the last to the
    // first.
    for (qsizetype i = store.size(); i-- > 0;)
        backwards.push_back(quint32(i));
    const WordSelection reversed(store, std::move(backwards));
    const Query queries[] = {query("", "te?s"), query("?a*", "d?"), query("*s", ""),
                             query("", "", 4, 5), query("*", "")};
    for (const bool signatures : {false, true}) {
        if (signatures)
            store.letterSignatures(); // the second time round, rows are passed over by them
        for (const WordSelection &list : {WordSelection(store), reversed}) {
            for (const Query &q : queries) {
                const Matches one = board::find(list, q);
                for (const int threads : {1, 2, 3, 4}) {
                    // Any thread count must give the same rows, in the same order and with the
                    // same blanks, as one search does.
                    const Matches split = findOnThreads(list, q, threads);
                    QCOMPARE(split.words.size(), one.words.size());
                    QVERIFY(split.words.store().sharesRowsWith(store));
                    for (qsizetype i = 0; i < one.words.size(); ++i) {
                        // Store rows are compared, not words, since the same word appears in many
                        // rows.
                        QCOMPARE(split.words.storeRow(i), one.words.storeRow(i));
                        QVERIFY(std::ranges::equal(split.blanks.of(i), one.blanks.of(i)));
                    }
                }
            }
        }
    }
    // Runs of a small list, joined by hand at every seam.
    const WordStore small(kFixture);
    small.letterSignatures(); // runs that start anywhere in a run of signatures
    const Query blanks = query("", "ta?");
    const QStringList whole = marked(board::find(small, blanks));
    // A seam at 0 or at size() leaves one part empty, which joined must accept.
    for (qsizetype seam = 0; seam <= small.size(); ++seam) {
        std::vector<Matches> parts;
        // The last two arguments bound the rows searched, from the first index up to but not
        // including the second.
        parts.push_back(board::find(small, blanks, 0, seam));
        parts.push_back(board::find(small, blanks, seam, small.size()));
        QCOMPARE(marked(joined(std::move(parts))), whole);
    }
}

void TestBoardSearch::longWords()
{
    // Words of hundreds of letters are counted another way than short ones; a letter held
    // more often than a short word can use stays right for a long one.
    const QString a300(300, QLatin1Char('a'));
    const QString a299 = a300.left(299);
    const WordStore store(QStringList{a300 + "b", "ab", a300 + "é"});
    auto blanksOf = [](const Matches &found, qsizetype i) {
        return std::vector<quint32>(found.blanks.of(i).begin(), found.blanks.of(i).end());
    };
    // 300 a tiles and a blank: the blank takes the b or é at position 300, and in "ab" it takes
    // the b at position 1.
    const Matches all = board::find(store, query("", a300 + "?"));
    QCOMPARE(all.words.size(), 3);
    QCOMPARE(blanksOf(all, 0), std::vector<quint32>{300});
    QCOMPARE(blanksOf(all, 1), std::vector<quint32>{1});
    QCOMPARE(blanksOf(all, 2), std::vector<quint32>{300});
    // With 299 a tiles, the long words need two blanks but only one is held, so "ab" alone fits.
    QCOMPARE(board::find(store, query("", a299 + "?")).words.toStringList(), QStringList{"ab"});
    // The board's "b" costs nothing: the blank takes the last "a".
    const Matches onBoard = board::find(store, query("*b", a299 + "?"));
    QCOMPARE(onBoard.words.size(), 2);
    // The board gives the b, so 299 real a tiles cover 299 of the a's, and the blank takes the
    // last one, at 299.
    QCOMPARE(blanksOf(onBoard, 0), std::vector<quint32>{299});
    QVERIFY(blanksOf(onBoard, 1).empty());
}

void TestBoardSearch::findAgreesWithModel()
{
    // Random patterns, tiles and bounds over random words, some of them not ASCII or not
    // valid UTF-8 at all, against the backtracking model; words and patterns up to a hundred
    // and more characters in some rounds, past one 64-bit word of states.
    QRandomGenerator rng(19);
    const QStringList letters{"a", "b", "c", "A", "B", QStringLiteral("é"), QStringLiteral("É"),
                              "'"};
    // Some rounds have plain letters alone, more of them, as most real lists do: those rows
    // take the search's quicker ways.
    const QStringList plainLetters{"a", "b", "c", "d", "e", "f", "g", "B", "E", "G"};
    bool plainRound = false;
    const QList<QByteArray> oddBytes{"\xff", "\xc3", "\xe2\x82"};
    auto pick = [&](const auto &list) { return list[rng.bounded(int(list.size()))]; };
    auto pickLetter = [&] { return plainRound ? pick(plainLetters) : pick(letters); };
    auto randomWordBytes = [&](int maxLength) {
        QByteArray word;
        const int length = 1 + rng.bounded(maxLength); // an empty line would end the list
        for (int i = 0; i < length; ++i)
            word += !plainRound && rng.bounded(30) == 0 ? pick(oddBytes) : pickLetter().toUtf8();
        return word;
    };
    auto randomPattern = [&]() {
        static const QStringList parts{"a",  "b",    "C",    QStringLiteral("É"),     "?", "*",
                                       "**", "[ab]", "[^a]", QStringLiteral("[^bé]"), "'"};
        QString pattern;
        // One pattern in seven joins 60 to 99 parts, which goes past 64 places; the others join 0
        // to 5.
        const int length = rng.bounded(7) == 0 ? 60 + rng.bounded(40) : rng.bounded(6);
        for (int i = 0; i < length; ++i)
            pattern += pick(parts);
        return pattern;
    };
    // patternFrom keeps each character, or puts a '?', a set holding that character and b, a star,
    // or a star followed by the character in its place. Most patterns made this way match the
    // source word.
    auto patternFrom = [&](const QString &word) {
        QString pattern;
        for (const char32_t c : word.toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            const int choice = rng.bounded(10);
            if (choice < 3)
                pattern += character;
            else if (choice < 7)
                pattern += QLatin1Char('?');
            else if (choice == 7)
                pattern += QLatin1Char('[') + character + QStringLiteral("b]");
            else if (choice == 8)
                pattern += QLatin1Char('*');
            else
                pattern += QLatin1Char('*') + character;
        }
        return pattern;
    };
    for (int round = 0; round < 60; ++round) {
        QByteArray file;
        // One round in seven has 40 long words of up to 110 characters instead of 150 short ones.
        const bool longWords = round % 7 == 0;
        plainRound = round % 3 == 1;
        for (int i = 0; i < (longWords ? 40 : 150); ++i)
            file += randomWordBytes(longWords ? 110 : 7) + '\n';
        const WordStore store = WordStore::fromFileBytes(file);
        // Each line becomes a row, even those whose bytes are not valid UTF-8.
        QCOMPARE(store.size(), longWords ? 40 : 150);
        if (round % 2 == 1)
            store.letterSignatures(); // rows passed over by their signatures in these rounds
        for (int q = 0; q < 20; ++q) {
            // Half the patterns are made from a word of the list, so that they match it and
            // some others, long ones too.
            QString patternText;
            QString tiles;
            // kind 0 has no pattern, 1 a random pattern, 2 a pattern from the source word, and 3
            // that pattern plus tiles from the same word.
            const int kind = rng.bounded(4);
            const QString source = store.word(rng.bounded(int(store.size())));
            if (kind == 1)
                patternText = randomPattern();
            else if (kind >= 2)
                patternText = patternFrom(source);
            if (kind == 3) {
                // Tiles from that word too, some of them blanks, one now and then missing.
                for (const char32_t c : source.toUcs4()) {
                    const int choice = rng.bounded(10);
                    if (choice < 6)
                        tiles += QString::fromUcs4(&c, 1);
                    else if (choice < 9)
                        tiles += QLatin1Char('?');
                }
            } else if (rng.bounded(3) != 0) {
                const int count = rng.bounded(8);
                for (int i = 0; i < count; ++i)
                    tiles += rng.bounded(4) == 0 ? QStringLiteral("?") : pickLetter();
            }
            std::optional<qsizetype> min, max;
            // Each bound is set in one query in four, so a minimum above the maximum occurs too.
            if (rng.bounded(4) == 0)
                min = rng.bounded(6);
            if (rng.bounded(4) == 0)
                max = rng.bounded(8);
            const Matches matches = board::find(store, query(patternText, tiles, min, max));

            // The model: every alignment, the fewest blanks over them.
            const std::vector<ModelPlace> places =
                modelPattern(patternText.isEmpty() ? QStringLiteral("*") : patternText);
            std::vector<char32_t> tileChars;
            int blanks = 0;
            // Tiles are folded like words; each '?' adds a blank instead of a tile.
            for (const char32_t c : folded(tiles)) {
                if (c == '?')
                    ++blanks;
                else
                    tileChars.push_back(c);
            }
            // at walks through the search's results in store order, beside the model's walk over
            // every row.
            qsizetype at = 0;
            for (qsizetype row = 0; row < store.size(); ++row) {
                const QString word = store.word(row);
                const std::vector<char32_t> w = folded(word);
                const auto length = qsizetype(w.size());
                std::vector<std::vector<bool>> alignments;
                std::vector<bool> board(w.size(), false);
                std::vector<bool> dead((places.size() + 1) * (w.size() + 1), false);
                modelAlignments(places, w, 0, 0, board, alignments, dead);
                int fewest = std::numeric_limits<int>::max();
                for (const auto &a : alignments)
                    fewest = std::min(fewest, tiles.isEmpty() ? 0 : modelBlanks(w, a, tileChars));
                const bool fits = !alignments.empty() && fewest <= blanks &&
                                  (!min || length >= *min) && (!max || length <= *max);
                const QString context =
                    QStringLiteral("pattern %1 tiles %2 word %3").arg(patternText, tiles, word);
                if (!fits) {
                    // A row that does not fit must not be the next result.
                    QVERIFY2(at >= matches.words.size() || matches.words.storeRow(at) != row,
                             qPrintable(context));
                    continue;
                }
                QVERIFY2(at < matches.words.size() && matches.words.storeRow(at) == row,
                         qPrintable(context));
                // The blanks: as few as can be, each on a character that a tile must fill,
                // and the rest of those characters made by the real tiles.
                const std::span<const quint32> filled = matches.blanks.of(at);
                // The search must use exactly the fewest blanks, and none at all when no tiles are
                // given.
                QVERIFY2(qsizetype(filled.size()) == fewest, qPrintable(context));
                QVERIFY2(std::is_sorted(filled.begin(), filled.end()), qPrintable(context));
                bool someAlignmentFits = tiles.isEmpty(); // no tiles asked for
                for (const auto &a : alignments) {
                    std::vector<bool> taken = a;
                    bool onBoard = false;
                    for (const quint32 p : filled) {
                        // A blank is wrong if it lies past the word, on a board character, or on a
                        // position already taken. Setting taken[p] is what makes a repeated
                        // position count as taken.
                        onBoard = onBoard || p >= w.size() || taken[p];
                        if (p < w.size())
                            taken[p] = true;
                    }
                    // One alignment must admit the blanks, with the real tiles covering every
                    // other character that is not on the board.
                    someAlignmentFits =
                        someAlignmentFits || (!onBoard && modelBlanks(w, taken, tileChars) == 0);
                }
                QVERIFY2(someAlignmentFits, qPrintable(context));
                ++at;
            }
            // Once the last row is checked, every result must have been accounted for, so the
            // search found nothing the model rejects.
            QCOMPARE(at, matches.words.size());
        }
    }
}

QTEST_APPLESS_MAIN(TestBoardSearch)
#include "tst_board_search.moc"

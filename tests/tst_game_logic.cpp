// The game's logic without windows: letter pool, finders, the draw and scramble of a puzzle,
// and the word check.
#include "core/finders.h"
#include "core/letter_pool.h"
#include "core/puzzle.h"
#include "core/word_check.h"
#include "core/word_list_file.h"
#include "reference/plain_word_lists.h"

#include <QtTest>

#include <map>

using wordcheck::Verdict;

// Registering Verdict as a metatype lets wordCheck_data use it as a column type and QFETCH read it
// back.
Q_DECLARE_METATYPE(wordcheck::Verdict)

class TestGameLogic : public QObject
{
    Q_OBJECT

private slots:
    void letterPool_data();
    void letterPool();
    void poolIsReusable();
    void candidateFilter_data();
    void candidateFilter();
    void tileSearchKeepsListOrder();
    void wordsOfLength_data();
    void wordsOfLength();
    void firstRowByKey_data();
    void firstRowByKey();
    void countTexts();
    void drawNeedsTwoCharacters_data();
    void drawNeedsTwoCharacters();
    void drawIsUniformOverLongWords();
    void letterList_data();
    void letterList();
    void scrambleKeepsLettersAndReachesEveryOrder();
    void wordCheckExample();
    void wordCheck_data();
    void wordCheck();
    void verdictTexts();
};

// The rows fix the letter-pool rule: each character of the word needs its own held character, case
// is folded (also for accents and the Kelvin sign), a surrogate pair counts as one character, and
// neither ? nor a space stands for anything but itself.
void TestGameLogic::letterPool_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("passes");
    QTest::addRow("anagram") << "eat"
                             << "tea" << true;
    QTest::addRow("shorter word") << "at"
                                  << "tea" << true;
    QTest::addRow("letter used twice, held once") << "tat"
                                                  << "tea" << false;
    QTest::addRow("letter held twice") << "moon"
                                       << "noom" << true;
    QTest::addRow("letter missing") << "dot"
                                    << "dog" << false;
    QTest::addRow("capitals in word") << "DOG"
                                      << "dog" << true;
    QTest::addRow("capitals in letters") << "dog"
                                         << "GOD" << true;
    QTest::addRow("empty letters") << "do"
                                   << "" << false;
    QTest::addRow("digit matches itself") << "a1"
                                          << "1a" << true;
    // A ? among the letters is an ordinary character, so it cannot stand in for b.
    QTest::addRow("no wildcard tile") << "ab"
                                      << "a?" << false;
    // A space in the word needs a space among the letters; ba holds none, so the row fails.
    QTest::addRow("blank is a character") << "a b"
                                          << "ba" << false;
    QTest::addRow("accented, case folded")
        << QStringLiteral("été") << QStringLiteral("ÉTÉ") << true;
    QTest::addRow("accent differs from plain") << QStringLiteral("é") << "e" << false;
    QTest::addRow("Kelvin sign folds to k") << "k" << QStringLiteral("\u212A") << true;
    QTest::addRow("surrogate pair is one character")
        << QStringLiteral("😀a") << QStringLiteral("a😀") << true;
    QTest::addRow("surrogate pair used twice")
        << QStringLiteral("😀😀") << QStringLiteral("😀a") << false;
    // Same UTF-16 units, different characters: a test by units would pass this.
    QTest::addRow("pairs compared whole") << QStringLiteral("\U0001F600\U0001F300")
                                          << QStringLiteral("\U0001F700\U0001F200") << false;
}

void TestGameLogic::letterPool()
{
    QFETCH(QString, word);
    QFETCH(QString, letters);
    QFETCH(bool, passes);
    QCOMPARE(letterPoolTest(word, letters), passes);
    // The free function and the LetterPool class must give the same answer on every row.
    QCOMPARE(LetterPool(letters).canMake(word), passes);
}

void TestGameLogic::poolIsReusable()
{
    // One pool serves a whole search: a test never uses up its letters.
    const LetterPool pool(QStringLiteral("abé"));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(pool.canMake(QStringLiteral("ab")));
        QVERIFY(pool.canMake(QStringLiteral("Éba")));
        // Fails on every round because only one b is held, while Éba passes through case folding
        // of É to é.
        QVERIFY(!pool.canMake(QStringLiteral("abb")));
    }
}

void TestGameLogic::candidateFilter_data()
{
    // The empty row and the rows beginning with Ä and with a surrogate pair check that only a
    // whole first character, compared without case, selects a word.
    const QStringList dictionary{"apple",
                                 "Ant",
                                 "bee",
                                 "",
                                 "a",
                                 QStringLiteral("Äpfel"),
                                 QStringLiteral("äh"),
                                 QStringLiteral("😀x"),
                                 "ab"};
    QTest::addColumn<QStringList>("dictionary");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("candidates");
    // Capital and small keys select the same four rows; Äpfel and äh stay out because Ä is a
    // different character from A.
    QTest::addRow("capital letter") << dictionary << "A" << QStringList{"apple", "Ant", "a", "ab"};
    QTest::addRow("small letter") << dictionary << "a" << QStringList{"apple", "Ant", "a", "ab"};
    QTest::addRow("no such first letter") << dictionary << "C" << QStringList{};
    // The key must be one character: AB matches no row instead of acting as a prefix, and the
    // empty key matches nothing either.
    QTest::addRow("two letters match nothing") << dictionary << "AB" << QStringList{};
    QTest::addRow("empty letter matches nothing") << dictionary << "" << QStringList{};
    QTest::addRow("accented") << dictionary << QStringLiteral("Ä")
                              << QStringList{QStringLiteral("Äpfel"), QStringLiteral("äh")};
    QTest::addRow("surrogate pair")
        << dictionary << QStringLiteral("😀") << QStringList{QStringLiteral("😀x")};
    QTest::addRow("empty list") << QStringList{} << "A" << QStringList{};
}

void TestGameLogic::candidateFilter()
{
    QFETCH(QStringList, dictionary);
    QFETCH(QString, letter);
    QFETCH(QStringList, candidates);
    // The result is compared through toStringList, so both membership and order must match.
    QCOMPARE(finders::candidateFilter(dictionary, letter).toStringList(), candidates);
}

void TestGameLogic::tileSearchKeepsListOrder()
{
    // Traced for ate: tea, at, Eat, ate and the second tea pass, zoo fails and TAT needs two t; so
    // duplicates and list order are kept and each row keeps the case it is listed with.
    const QStringList dictionary{"tea", "zoo", "at", "TAT", "Eat", "ate", "tea"};
    QCOMPARE(finders::tileSearch(dictionary, "ate").toStringList(),
             (QStringList{"tea", "at", "Eat", "ate", "tea"}));
    QCOMPARE(finders::tileSearch(dictionary, "tat").toStringList(), (QStringList{"at", "TAT"}));
    QCOMPARE(finders::tileSearch({}, "tea").toStringList(), QStringList{});
}

void TestGameLogic::wordsOfLength_data()
{
    // Lengths are counted in characters, not UTF-16 units: the smiley-then-a row has three units
    // but two characters, and a followed by two smileys has five units but three characters.
    const QStringList dictionary{"ab", QStringLiteral("😀a"),  "abc", QStringLiteral("éé"),
                                 "a",  QStringLiteral("a😀😀"), "xy",  "abcdefg"};
    QTest::addColumn<QStringList>("dictionary");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("words");
    QTest::addRow("2 characters") << dictionary << 2
                                  << QStringList{"ab", QStringLiteral("😀a"), QStringLiteral("éé"),
                                                 "xy"};
    QTest::addRow("3 characters") << dictionary << 3 << QStringList{"abc", QStringLiteral("a😀😀")};
    QTest::addRow("7 characters") << dictionary << 7 << QStringList{"abcdefg"};
    QTest::addRow("none of that length") << dictionary << 5 << QStringList{};
}

void TestGameLogic::wordsOfLength()
{
    QFETCH(QStringList, dictionary);
    QFETCH(int, length);
    QFETCH(QStringList, words);
    // Each row also checks that the words of that length come back in the order they had in the
    // input.
    QCOMPARE(finders::wordsOfLength(dictionary, length).toStringList(), words);
}

void TestGameLogic::firstRowByKey_data()
{
    // For key b the answer is 2, ba, not Bb at 3, since the first match in row order wins; D finds
    // da at 4, so case is ignored.
    const QStringList rows{"aa", "ab", "ba", "Bb", "da"};
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row"); // -1: none
    QTest::addRow("first row") << rows << "a" << 0;
    QTest::addRow("later row") << rows << "b" << 2;
    QTest::addRow("capital key") << rows << "D" << 4;
    QTest::addRow("no match") << rows << "c" << -1;
    QTest::addRow("empty rows") << QStringList{} << "a" << -1;
    QTest::addRow("empty key") << rows << "" << -1;
    // An empty row has no first character, so it is passed over and x at index 1 is found.
    QTest::addRow("empty first row skipped") << QStringList{"", "x"} << "x" << 1;
}

void TestGameLogic::firstRowByKey()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, key);
    QFETCH(int, row);
    const std::optional<int> found = finders::firstRowByKey(rows, key);
    QCOMPARE(found.value_or(-1), row);
}

void TestGameLogic::countTexts()
{
    QCOMPARE(finders::countText(0), QStringLiteral("0 Words"));
    QCOMPARE(finders::countText(1), QStringLiteral("1 Word"));
    QCOMPARE(finders::countText(2), QStringLiteral("2 Words"));
    QCOMPARE(finders::countText(51949), QStringLiteral("51949 Words"));
    QCOMPARE(finders::lengthCountText(0), QStringLiteral("0 Words"));
    // lengthCountText keeps the plural even for one, so its text differs from countText only at a
    // count of 1.
    QCOMPARE(finders::lengthCountText(1), QStringLiteral("1 Words"));
    QCOMPARE(finders::lengthCountText(23109), QStringLiteral("23109 Words"));
    QCOMPARE(finders::characterCount(u""), 0);
    QCOMPARE(finders::characterCount(u"dog"), 3);
    QCOMPARE(finders::characterCount(u"😀a😀"), 3);
    // A lone high surrogate still counts as one character.
    QCOMPARE(finders::characterCount(QStringView(u"😀").first(1)), 1); // a lone surrogate
}

// Draws only from words of 2 to 15 characters, giving an empty optional when none qualify; the
// sixteen-smiley row is 16 characters and the megabyte line far more, so ab is the one word left
// in that row.
void TestGameLogic::drawNeedsTwoCharacters_data()
{
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("drawn"); // empty: nothing can be drawn
    QTest::addRow("empty list") << QStringList{} << "";
    QTest::addRow("only one-character words") << QStringList{"a", "b", "c"} << "";
    QTest::addRow("a surrogate pair is one character")
        << QStringList{QStringLiteral("😀"), ""} << "";
    QTest::addRow("one long word among short ones")
        << QStringList{"a", "b", "c", "d", "e", "f", "g", "ox", "h"} << "ox";
    // A row longer than any board (a hostile line of megabytes, say) never becomes the puzzle.
    QTest::addRow("longest drawable word")
        << QStringList{QString(15, QLatin1Char('q'))} << QString(15, QLatin1Char('q'));
    QTest::addRow("too long to be drawn") << QStringList{QString(16, QLatin1Char('q'))} << "";
    QTest::addRow("megabyte line among short words")
        << QStringList{QString(1 << 20, QLatin1Char('a')), "a", "ab",
                       QStringLiteral("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀")}
        << "ab";
}

void TestGameLogic::drawNeedsTwoCharacters()
{
    QFETCH(QStringList, candidates);
    QFETCH(QString, drawn);
    QRandomGenerator rng(7);
    // With one eligible word per row, twenty draws from the seeded generator must all give it, or
    // all give nothing.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(puzzle::drawWord(candidates, rng).value_or(QString()), drawn);
}

// Three of the seven words are eligible, so 3000 draws expect 1000 each; each count must lie
// strictly between 800 and 1200, and a counts size of 3 shows no one-letter word was ever drawn.
void TestGameLogic::drawIsUniformOverLongWords()
{
    const QStringList candidates{"a", "ab", "b", "cd", "e", "fgh", "i"};
    QRandomGenerator rng(42);
    std::map<QString, int> counts;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        const std::optional<QString> word = puzzle::drawWord(candidates, rng);
        QVERIFY(word);
        ++counts[*word];
    }
    QCOMPARE(counts.size(), size_t(3));
    for (const char *word : {"ab", "cd", "fgh"})
        QVERIFY2(counts[word] > draws / 3 - 200 && counts[word] < draws / 3 + 200, word);
}

void TestGameLogic::letterList_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("letters");
    QTest::addRow("plain") << "dog" << QStringList{"d", "o", "g"};
    QTest::addRow("double letter") << "moon" << QStringList{"m", "o", "o", "n"};
    QTest::addRow("surrogate pair")
        << QStringLiteral("😀a") << QStringList{QStringLiteral("😀"), "a"};
    QTest::addRow("empty") << "" << QStringList{};
}

void TestGameLogic::letterList()
{
    QFETCH(QString, word);
    QFETCH(QStringList, letters);
    QCOMPARE(puzzle::letterList(word), letters);
}

// Three letters have six orders, expected about 100 times each in 600 scrambles; every order must
// appear more than 50 times, and sorting each result back to a, b, c shows no letter is lost or
// added.
void TestGameLogic::scrambleKeepsLettersAndReachesEveryOrder()
{
    QRandomGenerator rng(3);
    std::map<QString, int> orders;
    for (int i = 0; i < 600; ++i) {
        QStringList letters = puzzle::letterList("abc");
        puzzle::scramble(letters, rng);
        QStringList sorted = letters;
        sorted.sort();
        QCOMPARE(sorted, (QStringList{"a", "b", "c"}));
        ++orders[letters.join(QString())];
    }
    QCOMPARE(orders.size(), size_t(6)); // the unchanged order included
    for (const auto &[order, count] : orders)
        QVERIFY2(count > 50, qPrintable(order));

    // A repeated letter must survive the scramble as two o's.
    QStringList doubled = puzzle::letterList("moon");
    puzzle::scramble(doubled, rng);
    doubled.sort();
    QCOMPARE(doubled, (QStringList{"m", "n", "o", "o"}));
}

// Walks one puzzle as the window would: god uses the letters but is not among the D candidates; do
// is good; do and DO again are duplicates; dot lacks a t; DOG is good; odd needs two d where one
// is held, so results keep do and dog.
void TestGameLogic::wordCheckExample()
{
    // A puzzle with the hidden word "dog" under the first letter D.
    const QStringList candidates =
        finders::candidateFilter(wordstore::defaultWordSet(), "D").toStringList();
    QVERIFY(candidates.contains("dog"));
    QRandomGenerator rng(11);
    QStringList letterList = puzzle::letterList("dog");
    puzzle::scramble(letterList, rng);
    const QString letters = letterList.join(QString());
    QString sorted = letters;
    // Sorting the scrambled letters back to dgo proves the scramble kept the word's letters
    // whatever order the seed gives.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, QStringLiteral("dgo"));

    QStringList results;
    // Only a Good verdict appends the found word, so each later duplicate is judged against the
    // words accepted so far.
    auto enter = [&](const QString &typed) {
        const wordcheck::Result result = wordcheck::checkWord(typed, letters, candidates, results);
        if (result.verdict == Verdict::Good)
            results.append(result.foundWord);
        return wordcheck::verdictText(result.verdict, "D");
    };
    QCOMPARE(enter("god"), QStringLiteral("Not in 'D' Dictionary!"));
    QCOMPARE(enter("do"), QStringLiteral("Good Word!"));
    // countText of the results' size gives the count text for the words accepted so far.
    QCOMPARE(finders::countText(results.size()), QStringLiteral("1 Word"));
    QCOMPARE(enter("do"), QStringLiteral("Duplicate Word!"));
    QCOMPARE(enter("DO"), QStringLiteral("Duplicate Word!"));
    QCOMPARE(enter("dot"), QStringLiteral("Missing Letters!"));
    QCOMPARE(enter("DOG"), QStringLiteral("Good Word!"));
    QCOMPARE(results, (QStringList{"do", "dog"}));
    QCOMPARE(finders::countText(results.size()), QStringLiteral("2 Words"));
    QCOMPARE(enter("odd"), QStringLiteral("Missing Letters!"));
    QCOMPARE(results.size(), 2);
}

// The rows fix the order of checks: letters come first, so dot fails on letters though listed; a
// word outside the candidates is NotInDictionary even when already in results; only a listed word
// can be a Duplicate, compared without case.
void TestGameLogic::wordCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("foundWord");
    const QStringList candidates{"Dog", "do", "dot"};
    QTest::addRow("letters checked before the list")
        << "dot"
        << "dog" << candidates << QStringList{} << Verdict::MissingLetters << "";
    // With no letters yet, as before the first puzzle, every word fails on letters.
    QTest::addRow("before the first puzzle")
        << "do"
        << "" << candidates << QStringList{} << Verdict::MissingLetters << "";
    // foundWord takes the candidate's spelling, Dog, not the typed DOG.
    QTest::addRow("found word spelled as listed")
        << "DOG"
        << "gdo" << candidates << QStringList{} << Verdict::Good << "Dog";
    QTest::addRow("duplicate ignores case")
        << "dog"
        << "gdo" << candidates << QStringList{"DOG"} << Verdict::Duplicate << "";
    QTest::addRow("not a candidate")
        << "go"
        << "gdo" << candidates << QStringList{"go"} << Verdict::NotInDictionary << "";
    // With no candidates, a word the letters can make is NotInDictionary.
    QTest::addRow("empty candidate list")
        << "do"
        << "dog" << QStringList{} << QStringList{} << Verdict::NotInDictionary << "";
}

void TestGameLogic::wordCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, letters);
    QFETCH(QStringList, candidates);
    QFETCH(QStringList, results);
    QFETCH(Verdict, verdict);
    QFETCH(QString, foundWord);
    const wordcheck::Result result = wordcheck::checkWord(typed, letters, candidates, results);
    QCOMPARE(result.verdict, verdict);
    QCOMPARE(result.foundWord, foundWord);
}

// The letter argument is put into the text as given, so a two-character argument such as xy
// appears whole.
void TestGameLogic::verdictTexts()
{
    QCOMPARE(wordcheck::verdictText(Verdict::MissingLetters, "C"),
             QStringLiteral("Missing Letters!"));
    QCOMPARE(wordcheck::verdictText(Verdict::Duplicate, "C"), QStringLiteral("Duplicate Word!"));
    QCOMPARE(wordcheck::verdictText(Verdict::Good, "C"), QStringLiteral("Good Word!"));
    QCOMPARE(wordcheck::verdictText(Verdict::NotInDictionary, "C"),
             QStringLiteral("Not in 'C' Dictionary!"));
    QCOMPARE(wordcheck::verdictText(Verdict::NotInDictionary, "xy"),
             QStringLiteral("Not in 'xy' Dictionary!"));
}

QTEST_GUILESS_MAIN(TestGameLogic)
#include "tst_game_logic.moc"

// The built-in default word set: its figures, and the examples that the searches must give.
#include "core/finders.h"
#include "core/word_list_file.h"
#include "reference/plain_word_lists.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using wordstore::defaultWordSet;

class TestDefaultWordSet : public QObject
{
    Q_OBJECT

private slots:
    // Reads the raw resource bytes: CR-separated words with no LF anywhere and no trailing
    // separator, so 51948 separators mean 51949 words and 367006 − 51948 = 315058 letters.
    void resourceText();
    void wordsAndOrder();
    void countsByLength_data();
    void countsByLength();
    void firstLetters();
    void tileSearch_data();
    void tileSearch();
    void twoLetterJumps();
    void writtenAndReadBack();
};

void TestDefaultWordSet::resourceText()
{
    QFile resource(QStringLiteral(":/default_words.txt"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray text = resource.readAll();
    QCOMPARE(text.size(), 367006);
    QCOMPARE(text.count('\r'), 51948); // one separator between words, none after the last
    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.endsWith('\r'));
    // Both calls yield the same address, so defaultWordSet returns a reference to one shared list
    // rather than building a new one per call.
    QCOMPARE(&defaultWordSet(), &defaultWordSet()); // decoded once and shared
}

void TestDefaultWordSet::wordsAndOrder()
{
    const QStringList &words = defaultWordSet();
    // Agrees with resourceText: 51948 separators plus one gives 51949 words.
    QCOMPARE(words.size(), 51949);
    QCOMPARE(words.mid(0, 5), (QStringList{"aa", "aah", "aahed", "aahing", "aahs"}));
    QCOMPARE(words.mid(words.size() - 2), (QStringList{"zymurgy", "zyzzyva"}));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        QVERIFY2(word.size() >= 2 && word.size() <= 7, qPrintable(word));
        for (QChar c : word)
            QVERIFY2(c >= QLatin1Char('a') && c <= QLatin1Char('z'), qPrintable(word));
        // Strictly ascending also proves the set has no duplicate words.
        if (i > 0)
            QVERIFY2(words[i - 1] < word, qPrintable(word)); // strictly ascending
    }
    // The maintenance order agrees, so a sorted insert keeps the set's own order.
    QVERIFY(std::is_sorted(words.cbegin(), words.cend(), wordstore::wordLessThan));
}

// Lengths 1 and 8 lie just outside the 2–7 range that wordsAndOrder enforces, so both must give
// zero. The six non-zero counts sum to 96 + 973 + 3903 + 8636 + 15232 + 23109 = 51949, the whole
// set.
void TestDefaultWordSet::countsByLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("text");
    QTest::addRow("1") << 1 << qsizetype(0) << "0 Words";
    QTest::addRow("2") << 2 << qsizetype(96) << "96 Words";
    QTest::addRow("3") << 3 << qsizetype(973) << "973 Words";
    QTest::addRow("4") << 4 << qsizetype(3903) << "3903 Words";
    QTest::addRow("5") << 5 << qsizetype(8636) << "8636 Words";
    QTest::addRow("6") << 6 << qsizetype(15232) << "15232 Words";
    QTest::addRow("7") << 7 << qsizetype(23109) << "23109 Words";
    QTest::addRow("8") << 8 << qsizetype(0) << "0 Words";
}

void TestDefaultWordSet::countsByLength()
{
    QFETCH(int, length);
    QFETCH(qsizetype, count);
    QFETCH(QString, text);
    const QStringList found = finders::wordsOfLength(defaultWordSet(), length).toStringList();
    QCOMPARE(found.size(), count);
    // lengthCountText gives "0 Words" for an empty length, so the zero rows also check that case.
    QCOMPARE(finders::lengthCountText(found.size()), text);
    for (const QString &word : found)
        QCOMPARE(word.size(), length);
    if (length == 2)
        QCOMPARE(found.first(), QStringLiteral("aa"));
}

void TestDefaultWordSet::firstLetters()
{
    qsizetype total = 0;
    // The bounds below make X the only letter with exactly 48 words and S the only one with
    // exactly 5926. Every other letter must fall strictly between them.
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString letter(QLatin1Char{c});
        const QStringList candidates =
            finders::candidateFilter(defaultWordSet(), letter).toStringList();
        QVERIFY2(!candidates.isEmpty(), qPrintable(letter));
        QVERIFY2(c == 'X' || candidates.size() > 48, qPrintable(letter));
        QVERIFY2(c == 'S' || candidates.size() < 5926, qPrintable(letter));
        for (const QString &word : candidates)
            QCOMPARE(word.front(), letter.front().toLower());
        total += candidates.size();
    }
    // Every candidate starts with its key letter, and the 26 counts sum to the full set. So each
    // word is counted under exactly one letter.
    QCOMPARE(total, 51949);
    QCOMPARE(finders::candidateFilter(defaultWordSet(), "X").size(), 48);
    QCOMPARE(finders::candidateFilter(defaultWordSet(), "S").size(), 5926);
    // A lower-case key gives the same count as an upper-case one, so the filter ignores case.
    QCOMPARE(finders::candidateFilter(defaultWordSet(), "s").size(), 5926);
}

// Each expected list is in ascending order, and the search ignores tile case and order. Tiles are
// each used at most once: "aa" finds only "aa", and "zzz" finds nothing. A string with no letters
// also finds nothing. countText gives the singular "1 Word".
void TestDefaultWordSet::tileSearch_data()
{
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("notice");
    const QStringList tea{"ae", "at", "ate", "eat", "et", "eta", "ta", "tae", "tea"};
    QTest::addRow("tea") << "tea" << tea << "9 Words";
    QTest::addRow("TEA") << "TEA" << tea << "9 Words";
    QTest::addRow("eta scrambled") << "eta" << tea << "9 Words";
    QTest::addRow("dog") << "dog" << QStringList{"do", "dog", "go", "god", "od"} << "5 Words";
    QTest::addRow("aa") << "aa" << QStringList{"aa"} << "1 Word";
    QTest::addRow("zzz") << "zzz" << QStringList{} << "0 Words";
    QTest::addRow("no letters") << "?1 " << QStringList{} << "0 Words";
}

void TestDefaultWordSet::tileSearch()
{
    QFETCH(QString, tiles);
    QFETCH(QStringList, words);
    QFETCH(QString, notice);
    const QStringList found = finders::tileSearch(defaultWordSet(), tiles).toStringList();
    QCOMPARE(found, words);
    QCOMPARE(finders::countText(found.size()), notice);
}

// Sixteen two-letter words start with a, so the first b word, "ba", sits at row 16. firstRowByKey
// finds it for either case of the key, returns row 0 for "a", and returns nullopt for "c" because
// no two-letter word starts with c.
void TestDefaultWordSet::twoLetterJumps()
{
    const QStringList two = finders::wordsOfLength(defaultWordSet(), 2).toStringList();
    QCOMPARE(finders::candidateFilter(two, "A").size(), 16);
    QCOMPARE(two.at(16), QStringLiteral("ba"));
    QCOMPARE(finders::firstRowByKey(two, "b"), std::optional<int>(16));
    QCOMPARE(finders::firstRowByKey(two, "B"), std::optional<int>(16));
    QCOMPARE(finders::firstRowByKey(two, "c"), std::nullopt);
    QCOMPARE(finders::firstRowByKey(two, "a"), std::optional<int>(0));
}

// The saved file ends every word with LF, including the last. This differs from the resource's CR
// separators, so 51949 words give 51949 newlines. Loading that file back must reproduce the set
// exactly.
void TestDefaultWordSet::writtenAndReadBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(wordstore::kWordListFileName));
    QVERIFY(wordstore::saveWordListFile(path, defaultWordSet()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.count('\n'), 51949);
    QVERIFY(bytes.startsWith("aa\naah\n"));
    QVERIFY(bytes.endsWith("\nzyzzyva\n"));
    QStringList loaded;
    QCOMPARE(wordstore::loadWordListFile(path, &loaded), wordstore::LoadResult::Loaded);
    QCOMPARE(loaded, defaultWordSet());
}

QTEST_GUILESS_MAIN(TestDefaultWordSet)
#include "tst_default_word_set.moc"

// Big and mixed word lists give the same rows in the same order as plain reference
// implementations: the sort and the sorted edits, the first-letter scans and the word check's
// search, the tile and length searches' fast paths, and the word-list window's add and delete on a
// big unsorted file with long lines.
#include "core/finders.h"
#include "core/letter_pool.h"
#include "core/user_word_list.h"
#include "core/word_check.h"
#include "core/word_list_file.h"
#include "core/word_store.h"
#include "reference/plain_word_lists.h"
#include "ui/word_list/maintenance.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// The documented order: Qt's case-insensitive comparison, then the case-sensitive one.
bool referenceLess(const QString &a, const QString &b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList referenceSorted(QStringList words)
{
    std::sort(words.begin(), words.end(), referenceLess);
    return words;
}

QString firstCharacter(const QString &word)
{
    const bool pair = word.size() >= 2 && word[0].isHighSurrogate() && word[1].isLowSurrogate();
    return word.left(pair ? 2 : 1);
}

bool referenceStartsWith(const QString &word, const QString &key)
{
    return !word.isEmpty() && QString::compare(firstCharacter(word), key, Qt::CaseInsensitive) == 0;
}

// Characters that try the ways a fast path can go wrong: capitals, ASCII between the letters
// ('[', '_', '`'), NUL, accented letters, characters that fold to ASCII letters (the Kelvin
// sign, the long s), letters whose case pair lies outside the BMP, and an emoji.
const QStringList kPieces = {"a",
                             "b",
                             "e",
                             "k",
                             "s",
                             "t",
                             "z",
                             "A",
                             "E",
                             "K",
                             "S",
                             "Z",
                             "0",
                             "9",
                             " ",
                             "-",
                             "[",
                             "_",
                             "`",
                             "{",
                             QStringLiteral("é"),
                             QStringLiteral("É"),
                             QStringLiteral("ß"),
                             QStringLiteral("\u1E9E"),
                             QStringLiteral("\u212A"),
                             QStringLiteral("\u017F"),
                             QStringLiteral("\u0130"),
                             QStringLiteral("\u0131"),
                             QStringLiteral("\U00010400"),
                             QStringLiteral("\U00010428"),
                             QStringLiteral("\U0001F600"),
                             QString(QChar(0))};

// A deterministic list of about n words: random words of 1 to 24 characters, words that share
// a stem longer than the sort's 16-character key, case variants and exact duplicates.
QStringList mixedList(int n, quint32 seed)
{
    QRandomGenerator rng(seed);
    auto piece = [&] {
        // Mostly plain letters, as in a real list.
        return rng.bounded(4) == 0 ? kPieces.at(rng.bounded(kPieces.size()))
                                   : QString(QLatin1Char(char('a' + rng.bounded(26))));
    };
    QStringList stems;
    for (int i = 0; i < 40; ++i) {
        QString stem;
        while (stem.size() < 15 + rng.bounded(4))
            stem += piece();
        stems << stem;
    }
    QStringList words;
    while (words.size() < n) {
        QString word;
        switch (rng.bounded(6)) {
        case 0:
            word = stems.at(rng.bounded(stems.size()));
            for (int k = rng.bounded(4); k > 0; --k)
                word += piece();
            break;
        case 1:
            if (!words.isEmpty()) {
                word = words.at(rng.bounded(words.size()));
                word = rng.bounded(2) ? word.toUpper() : word;
            }
            break;
        default:
            for (int k = 1 + rng.bounded(24); k > 0; --k)
                word += piece();
        }
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

QStringList shuffled(QStringList words, unsigned seed)
{
    std::shuffle(words.begin(), words.end(), std::mt19937(seed));
    return words;
}

} // namespace

class TestLargeLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sortMatchesReference_data();
    void sortMatchesReference();
    void sortedEditsMatchReference();
    void firstLetterScansMatchReference();
    void tileAndLengthSearchesMatchReference();
    void wordCheckSearch_data();
    void wordCheckSearch();
    void windowEditsOfBigUnsortedFile();
    void cleanup();

private:
    QTemporaryDir m_config;
};

void TestLargeLists::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TestLargeLists::cleanup()
{
    if (Maintenance *w = Maintenance::existing())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLargeLists::sortMatchesReference_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addRow("default set, shuffled") << shuffled(wordstore::defaultWordSet(), 7);
    QTest::addRow("mixed") << mixedList(40000, 11);
    QTest::addRow("mixed, reversed") << [] {
        QStringList words = referenceSorted(mixedList(20000, 12));
        std::reverse(words.begin(), words.end());
        return words;
    }();
}

void TestLargeLists::sortMatchesReference()
{
    QFETCH(QStringList, words);
    const QStringList expected = referenceSorted(words);
    QStringList sorted = words;
    wordstore::sortWords(sorted);
    QCOMPARE(sorted, expected);
    // The store sorts its rows' bytes into the same order.
    const wordstore::WordStore store(words);
    const QStringList decoded = store.toStringList();
    const wordstore::WordStore sortedStore = store.sorted();
    QCOMPARE(sortedStore.toStringList(), referenceSorted(decoded));

    // The comparison itself agrees with the reference on neighbours and on random pairs.
    QRandomGenerator rng(3);
    for (int i = 0; i < 20000; ++i) {
        const QString &a = words.at(rng.bounded(words.size()));
        const QString &b =
            i % 2 ? words.at(rng.bounded(words.size()))
                  : expected.at(std::min<qsizetype>(expected.indexOf(a) + 1, expected.size() - 1));
        QVERIFY2(wordstore::wordLessThan(a, b) == referenceLess(a, b), qPrintable(a + " / " + b));
        // The same on rows' bytes: sorted neighbours (long shared prefixes) and random pairs.
        const qsizetype x = rng.bounded(sortedStore.size());
        const qsizetype y =
            i % 2 ? rng.bounded(sortedStore.size()) : std::min(x + 1, sortedStore.size() - 1);
        for (const auto &[p, q] : {std::pair(x, y), std::pair(y, x)}) {
            QVERIFY2(wordstore::rowLessThan(sortedStore.rowBytes(p), sortedStore.rowBytes(q)) ==
                         referenceLess(sortedStore.word(p), sortedStore.word(q)),
                     qPrintable(sortedStore.word(p) + " / " + sortedStore.word(q)));
        }
    }
}

void TestLargeLists::sortedEditsMatchReference()
{
    const QStringList unsorted = mixedList(30000, 21);
    const QStringList sorted = referenceSorted(unsorted);
    const QStringList additions = mixedList(30, 22);

    for (const QString &word : additions) {
        QStringList expected = sorted;
        expected << word;
        expected = referenceSorted(expected);

        QStringList edited = sorted;
        wordstore::addWordSorted(edited, word);
        QCOMPARE(edited, expected);
        const auto [store, row] = wordstore::addWordSorted(wordstore::WordStore(sorted), word);
        QCOMPARE(store.toStringList(), expected);
        QCOMPARE(store.word(row), word);

        // An unsorted list is sorted by its first edit.
        edited = unsorted;
        wordstore::addWordSorted(edited, word);
        QStringList appended = unsorted;
        appended << word;
        QCOMPARE(edited, referenceSorted(appended));
        QCOMPARE(
            wordstore::addWordSorted(wordstore::WordStore(unsorted), word).first.toStringList(),
            referenceSorted(appended));
    }
    for (int row : {0, 1, 15000, int(unsorted.size()) - 1}) {
        QStringList expected = sorted;
        expected.removeAt(row);
        QStringList edited = sorted;
        wordstore::removeRowSorted(edited, row);
        QCOMPARE(edited, expected);

        expected = unsorted;
        expected.removeAt(row);
        edited = unsorted;
        wordstore::removeRowSorted(edited, row);
        QCOMPARE(edited, referenceSorted(expected));
        QCOMPARE(
            wordstore::removeRowSorted(wordstore::WordStore(unsorted), row).first.toStringList(),
            referenceSorted(expected));
    }
}

void TestLargeLists::firstLetterScansMatchReference()
{
    const QStringList words = mixedList(30000, 31);
    QStringList keys{"", "AB"};
    keys += kPieces;
    for (const QString &piece : kPieces)
        keys << piece.toUpper() << piece.toLower();
    for (char c = 'a'; c <= 'z'; ++c)
        keys << QString(QLatin1Char(c)) << QString(QLatin1Char(char(c - 'a' + 'A')));

    for (const QString &key : keys) {
        QStringList expected;
        for (const QString &word : words) {
            if (referenceStartsWith(word, key))
                expected << word;
        }
        QCOMPARE(finders::candidateFilter(words, key).toStringList(), expected);

        std::optional<int> first;
        const auto found = std::find_if(words.cbegin(), words.cend(), [&](const QString &w) {
            return referenceStartsWith(w, key);
        });
        if (found != words.cend())
            first = int(found - words.cbegin());
        QCOMPARE(finders::firstRowByKey(words, key), first);
    }
}

void TestLargeLists::tileAndLengthSearchesMatchReference()
{
    // The searches read the rows' bytes, ASCII rows by a path of their own; the reference is
    // the letter-pool test and the character count on the decoded words. A whole store of
    // "\n" lines is read straight from its buffer, any other rows row by row: both are checked.
    const QStringList words = mixedList(30000, 51);
    QStringList tiles{"", "a", "tea", "retains", "KAT", "zzzzzzzzzzzzzzzzzzzz", "sat", "ss"};
    for (int i = 0; i < 60; ++i)
        tiles << mixedList(1, 60 + i).first();

    const wordstore::WordStore store(words);
    std::vector<quint32> everyRow(size_t(words.size()));
    std::iota(everyRow.begin(), everyRow.end(), 0);
    // A file with CRLF line ends keeps its rows as read, up to its first empty line.
    const QStringList fileWords = words.mid(0, words.indexOf(QString()));
    const auto crlfFile = wordstore::WordStore::fromFileBytes(fileWords.join("\r\n").toUtf8());
    QCOMPARE(crlfFile.size(), fileWords.size());
    const std::pair<wordstore::WordSelection, QStringList> shapes[] = {
        {store, words}, {wordstore::WordSelection(store, everyRow), words}, {crlfFile, fileWords}};

    for (const auto &[rows, plain] : shapes) {
        for (const QString &letters : tiles) {
            const LetterPool pool(letters);
            QStringList expected;
            for (const QString &word : plain) {
                if (pool.canMake(word))
                    expected << word;
            }
            QCOMPARE(finders::tileSearch(rows, letters).toStringList(), expected);
        }
        for (int n = 1; n <= 25; ++n) {
            QStringList expected;
            for (const QString &word : plain) {
                if (finders::characterCount(word) == n)
                    expected << word;
            }
            QCOMPARE(finders::wordsOfLength(rows, n).toStringList(), expected);
        }
    }
}

void TestLargeLists::wordCheckSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("found");

    QTest::addRow("capitals typed") << "KAT" << QStringList{"ka", "kat", "kats"} << "kat";
    QTest::addRow("first match wins") << "kat" << QStringList{"KAt", "kat"} << "KAt";
    QTest::addRow("Kelvin sign folds to k")
        << "kat" << QStringList{"ka", QStringLiteral("\u212Aat")} << QStringLiteral("\u212Aat");
    QTest::addRow("long s folds to s")
        << QStringLiteral("\u017Fat") << QStringList{"sa", "sat"} << "sat";
    QTest::addRow("pair outside the BMP folds")
        << QStringLiteral("\U00010400a") << QStringList{QStringLiteral("\U00010428a")}
        << QStringLiteral("\U00010428a");
    QTest::addRow("sharp s is not ss") << QStringLiteral("staß") << QStringList{"stass"} << "";
    QTest::addRow("longer row does not match") << "kat" << QStringList{"kat "} << "";
}

void TestLargeLists::wordCheckSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, candidates);
    QFETCH(QString, found);
    // The letters hold every character typed, so only the search decides.
    const wordcheck::Result result = wordcheck::checkWord(typed, typed, candidates, {});
    QCOMPARE(result.verdict,
             found.isEmpty() ? wordcheck::Verdict::NotInDictionary : wordcheck::Verdict::Good);
    QCOMPARE(result.foundWord, found);
    if (!found.isEmpty()) {
        QCOMPARE(
            wordcheck::checkWord(typed, typed, candidates, QStringList{found.toUpper()}).verdict,
            wordcheck::Verdict::Duplicate);
    }
}

void TestLargeLists::windowEditsOfBigUnsortedFile()
{
    // An unsorted file with long lines stays in its order until the first edit sorts it.
    QStringList words = mixedList(20000, 41);
    words.removeAll(QString(QChar(0)));
    for (QString &word : words)
        word.replace(QChar(0), QLatin1Char('0')); // keep the file's lines apart
    QString longLine;
    QRandomGenerator rng(42);
    for (int k : {1024, 40 * 1024, 100 * 1024}) {
        longLine.resize(k);
        for (QChar &c : longLine)
            c = QLatin1Char(char('a' + rng.bounded(26)));
        words.insert(rng.bounded(words.size()), longLine);
    }
    const QString path = m_config.filePath(QString::fromLatin1(wordstore::kWordListFileName));
    QVERIFY(wordstore::saveWordListFile(path, words));

    wordstore::UserWordList list;
    Maintenance *w = Maintenance::instance(list);
    const std::unique_ptr<Maintenance> closedAtTheEnd(w); // before the list it shows goes
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->words(), words);

    w->NewWord->setText(QStringLiteral("Mzq"));
    QTest::mouseClick(w->AddWord, Qt::LeftButton);
    QStringList expected = referenceSorted(words << QStringLiteral("Mzq"));
    QCOMPARE(w->words(), expected);
    QCOMPARE(w->Wordwell->currentIndex().row(), 0);

    const int row = int(expected.size()) / 2;
    w->Wordwell->selectionModel()->setCurrentIndex(w->Wordwell->model()->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect);
    QTest::mouseClick(w->DeleteWord, Qt::LeftButton);
    expected.removeAt(row);
    QCOMPARE(w->words(), expected);
    QCOMPARE(w->Wordwell->currentIndex().row(), 0);

    QStringList saved;
    QCOMPARE(wordstore::loadWordListFile(path, &saved), wordstore::LoadResult::Loaded);
    QCOMPARE(saved, expected);
}

QTEST_MAIN(TestLargeLists)
#include "tst_large_lists.moc"

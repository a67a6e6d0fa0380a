// Looking many words up at once finds exactly what the word check finds for each word alone,
// letters that only fold to their match (a Kelvin sign, a letter beyond the 16-bit range) and
// rows that are not valid UTF-8 included.
#include "core/word_check.h"
#include "core/word_lookup.h"
#include "core/word_store.h"

#include <QtTest>

using wordcheck::WordLookup;
using wordstore::WordSelection;
using wordstore::WordStore;

namespace {

// Row numbers are those of the lines below.
const QByteArray kRows = QByteArray("cat\n" // 0
                                    "Dog\n" // 1
                                    "dog\n" // 2: "Dog" comes first
                                    "\xE2\x84\xAA"
                                    "at\n" // 3: Kelvin sign, folds to k
                                    "stra\xC3\x9F"
                                    "e\n" // 4: straße
                                    "\xC3\x89"
                                    "COLE\n"              // 5: ÉCOLE
                                    "caf\xFF\n"           // 6: not UTF-8
                                    "\xF0\x90\x90\x80x\n" // 7: U+10400 and x
                                    " blank \n"           // 8
                                    "ZEBRA\n");           // 9

} // namespace

class TestWordLookup : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheWordCheck_data();
    void agreesWithTheWordCheck();
    void rowsOfASelection();
};

void TestWordLookup::agreesWithTheWordCheck_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("row");

    QTest::addRow("same case") << "cat" << 0;
    QTest::addRow("capitals") << "CAT" << 0;
    QTest::addRow("first of two rows equal ignoring case") << "dog" << 1;
    QTest::addRow("plain k finds the Kelvin sign") << "KAT" << 3;
    QTest::addRow("Kelvin sign typed") << QString::fromUtf8("\u212AAT") << 3;
    QTest::addRow("sharp s in capitals") << QString::fromUtf8("STRA\u00DFE") << 4;
    QTest::addRow("no folding into two letters") << "STRASSE" << -1;
    QTest::addRow("accented capital") << QString::fromUtf8("\u00E9cole") << 5;
    QTest::addRow("invalid byte as shown") << QString::fromUtf8("caf\uFFFD") << 6;
    QTest::addRow("letter beyond 16 bits, other case") << QString::fromUtf8("\U00010428X") << 7;
    QTest::addRow("blanks are part of the word") << " BLANK " << 8;
    QTest::addRow("without its blanks") << "blank" << -1;
    QTest::addRow("capitals in the list") << "zebra" << 9;
    QTest::addRow("a part of a word") << "ca" << -1;
    QTest::addRow("empty") << "" << -1;
}

void TestWordLookup::agreesWithTheWordCheck()
{
    QFETCH(QString, word);
    QFETCH(int, row);
    const WordSelection rows(WordStore::fromFileBytes(kRows));
    QCOMPARE(wordcheck::findIgnoringCase(rows, word), row);
    QCOMPARE(WordLookup(rows).find(word), row);
}

void TestWordLookup::rowsOfASelection()
{
    // A search result: the numbers are positions in the selection, not rows of the store.
    const WordStore store = WordStore::fromFileBytes(kRows);
    const WordSelection rows(store, {9, 2, 1, 3});
    const WordLookup lookup(rows);
    QCOMPARE(lookup.find(QStringLiteral("DOG")), 1);
    QCOMPARE(lookup.find(QStringLiteral("kat")), 3);
    QCOMPARE(lookup.find(QStringLiteral("zebra")), 0);
    QCOMPARE(lookup.find(QStringLiteral("cat")), -1);
}

QTEST_GUILESS_MAIN(TestWordLookup)
#include "tst_word_lookup.moc"

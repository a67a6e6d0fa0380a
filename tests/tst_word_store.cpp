// The word-list file (reading, writing, failures) and the sorted edits of the user's list.
#include "core/file_replace.h"
#include "core/word_list_file.h"
#include "core/word_store.h"
#include "file_test_support.h"
#include "reference/plain_word_lists.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wordstore;
using namespace filetest;

// Qt Test runs each private slot below as a test; a slot ending in _data fills a table, and the
// slot of the same name without the suffix then runs once per table row, reading the columns with
// QFETCH.
class TestWordStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before any other slot, so whatever it sets up holds for
    // every test below, the saves under a file-size limit included.
    void initTestCase() { ignoreFileSizeSignal(); } // as the program does at start
    void parse_data();
    void parse();
    void parseInvalidUtf8();
    void parseHugeInput();
    void serializeRoundTrip();
    void loadMissingAndUnreadable();
    void saveCreatesFolderAndWritesLines();
    void saveFailureLeavesOldFile();
    void formatCount_data();
    void formatCount();
    void order_data();
    void order();
    void orderAgreesWithQtCompare();
    void addWordSorted_data();
    void addWordSorted();
    void addWordMatchesAppendThenSort();
    void removeRowSorted_data();
    void removeRowSorted();
    void storeKeepsRowBytes_data();
    void storeKeepsRowBytes();
    void storeEditsLeaveTheOriginal();
    void storeOrderAgreesWithWordOrder();
    void letterSignatures();
};

// Each addRow must give one value per column, in column order and of the column's type, or QFETCH
// in parse reads the wrong thing.
void TestWordStore::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");

    QTest::addRow("empty file") << QByteArray() << QStringList();
    // An empty first line ends the list before any word, so "cat" and "dog" are never read.
    QTest::addRow("starts with an empty line") << QByteArray("\ncat\ndog\n") << QStringList();
    QTest::addRow("LF") << QByteArray("cat\ndog\n") << QStringList{"cat", "dog"};
    QTest::addRow("CRLF") << QByteArray("cat\r\ndog\r\n") << QStringList{"cat", "dog"};
    QTest::addRow("CR") << QByteArray("cat\rdog\r") << QStringList{"cat", "dog"};
    QTest::addRow("no final line end") << QByteArray("cat\ndog") << QStringList{"cat", "dog"};
    // The empty line between "dog" and "emu" ends the list, so everything after it is dropped.
    QTest::addRow("stops at the first empty line")
        << QByteArray("cat\ndog\n\nemu\n") << QStringList{"cat", "dog"};
    // CRLF counts as one line end, so the second CRLF forms an empty line and "emu" is lost.
    QTest::addRow("CRLF empty line ends it")
        << QByteArray("cat\r\n\r\nemu\r\n") << QStringList{"cat"};
    // The LF ends "cat"; the CR after it is then a line end of its own with nothing before it, an
    // empty line, so "emu" is dropped.
    QTest::addRow("LF then CR is two line ends") << QByteArray("cat\n\remu") << QStringList{"cat"};
    // Each kind of line end appears once: CR after a, CRLF after b, LF after c, and none after d.
    QTest::addRow("mixed line ends")
        << QByteArray("a\rb\r\nc\nd") << QStringList{"a", "b", "c", "d"};
    // Nothing is trimmed, merged or folded: "  " holds blanks and so is not an empty line, and
    // both "dog" rows stay.
    QTest::addRow("blanks, capitals and duplicates kept")
        << QByteArray(" cat\nDOG \n  \ndog\ndog\nx\n")
        << QStringList{" cat", "DOG ", "  ", "dog", "dog", "x"};
    QTest::addRow("unsorted stays unsorted")
        << QByteArray("zebra\napple\nmoth\n") << QStringList{"zebra", "apple", "moth"};
    // The reader compares sixteen bytes at a time: line ends on either side of a block's edge.
    QTest::addRow("CRLF across a block edge") << QByteArray(15, 'a') + "\r\nb\r\n"
                                              << QStringList{QString(15, QLatin1Char('a')), "b"};
    // The first LF is byte 15, the last of the first sixteen-byte block, and the second is byte
    // 16, the first of the next; in the row above, CR and LF sit on those same two bytes and must
    // still read as one line end.
    QTest::addRow("empty line at a block edge") << QByteArray(15, 'a') + "\n\nc\n"
                                                << QStringList{QString(15, QLatin1Char('a'))};
    // Sixteen 'a' fill exactly one block; "\nxyz" is left for the tail, and "xyz" has no line end
    // yet still counts as a row.
    QTest::addRow("last row in the tail after blocks")
        << QByteArray(16, 'a') + "\nxyz" << QStringList{QString(16, QLatin1Char('a')), "xyz"};
    // Rows are decoded as UTF-8: two bytes give é, four bytes give one letter beyond the 16-bit
    // range.
    QTest::addRow("UTF-8 letters") << QByteArray("caf\xc3\xa9\n\xf0\x9f\x98\x80x\n")
                                   << QStringList{QStringLiteral("café"), QStringLiteral("😀x")};
}

void TestWordStore::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QCOMPARE(parseWordList(bytes), words);
}

// "\xc3" starts a two-byte sequence that the LF breaks, "\xff\xfe" are never valid UTF-8, and
// "\x80" is a continuation byte with no start.
void TestWordStore::parseInvalidUtf8()
{
    // Broken sequences become replacement characters; line ends right after them still count.
    const QStringList words = parseWordList(QByteArray("ab\xc3\ncd\xff\xfe\r\n\x80\rok\n"));
    // Four words means no broken sequence swallowed the LF, CRLF or CR that follows it.
    QCOMPARE(words.size(), 4);
    // Only the prefix is compared because the test does not fix how many replacement characters a
    // broken sequence yields.
    QVERIFY(words[0].startsWith(QLatin1String("ab")));
    QVERIFY(words[0].contains(QChar::ReplacementCharacter));
    QVERIFY(words[1].startsWith(QLatin1String("cd")));
    QVERIFY(words[2].contains(QChar::ReplacementCharacter));
    QCOMPARE(words[3], QStringLiteral("ok"));
}

// A 1 << 20 line is 1,048,576 bytes; it checks that one very long row and many short ones both
// split correctly.
void TestWordStore::parseHugeInput()
{
    const QByteArray megabyteLine(1 << 20, 'q');
    const QStringList one = parseWordList(megabyteLine + "\nend\n");
    QCOMPARE(one.size(), 2);
    QCOMPARE(one[0].size(), 1 << 20);
    QCOMPARE(one[1], QStringLiteral("end"));

    QByteArray manyLines;
    // 100,000 CRLF lines, "w0" to "w99999", so first and last pin both ends of the list.
    for (int i = 0; i < 100000; ++i)
        manyLines += "w" + QByteArray::number(i) + "\r\n";
    const QStringList many = parseWordList(manyLines);
    QCOMPARE(many.size(), 100000);
    QCOMPARE(many.first(), QStringLiteral("w0"));
    QCOMPARE(many.last(), QStringLiteral("w99999"));
}

// Every word, the last one too, is followed by one LF and written as UTF-8; blanks, capitals and
// duplicates are kept, so parsing gives the list back.
void TestWordStore::serializeRoundTrip()
{
    const QStringList words{"aa", " Blank ", "CAPS", QStringLiteral("café"), "aa"};
    const QByteArray bytes = serializeWordList(words);
    QCOMPARE(bytes, QByteArray("aa\n Blank \nCAPS\ncaf\xc3\xa9\naa\n"));
    QCOMPARE(parseWordList(bytes), words);
    // An empty list writes no bytes at all, not a lone LF.
    QCOMPARE(serializeWordList({}), QByteArray());

    // A lone surrogate is replaced and does not spill into the next word.
    const QStringList broken =
        parseWordList(serializeWordList({QString(u'a') + QChar(0xD800), "b"}));
    // 0xD800 has no low half, so it cannot be written as UTF-8; two words back means the LF after
    // it was still written and read.
    QCOMPARE(broken.size(), 2);
    QVERIFY(broken[0].startsWith(QLatin1Char('a')));
    QCOMPARE(broken[1], QStringLiteral("b"));
}

// Every result replaces the output list, so "stale" shows whether a failed load emptied it.
void TestWordStore::loadMissingAndUnreadable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList words{"stale"};

    // A file that does not exist gives Missing and an empty list.
    QCOMPARE(loadWordListFile(dir.filePath("none.txt"), &words), LoadResult::Missing);
    QVERIFY(words.isEmpty());

    words = {"stale"};
    // The folder itself is passed as the file, which cannot be read as one, so the result is
    // Unreadable.
    QCOMPARE(loadWordListFile(dir.path(), &words), LoadResult::Unreadable);
    QVERIFY(words.isEmpty());

    const QString path = dir.filePath("list.txt");
    QVERIFY(writeFile(path, "cat\ndog\n\nemu\n"));
    QCOMPARE(loadWordListFile(path, &words), LoadResult::Loaded);
    // The load stops at the empty line like parseWordList, keeping "cat" and "dog".
    QCOMPARE(words, (QStringList{"cat", "dog"}));

    // An empty file is Loaded, not Missing, and yields an empty list.
    QVERIFY(writeFile(path, ""));
    QCOMPARE(loadWordListFile(path, &words), LoadResult::Loaded);
    QVERIFY(words.isEmpty());
}

void TestWordStore::saveCreatesFolderAndWritesLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither "a" nor "b" exists yet; the save must make both folders.
    const QString path = dir.filePath("a/b/tilewiseaiddictionary.txt");
    QVERIFY(saveWordListFile(path, {"cat", "Dog", " emu"}));
    QCOMPARE(readAll(path), QByteArray("cat\nDog\n emu\n"));

    // Replacing a longer file leaves nothing of it behind, and no temporary file either.
    QVERIFY(saveWordListFile(path, QStringList{"ox"}));
    QCOMPARE(readAll(path), QByteArray("ox\n"));
    // QDir::Hidden is included so that a leftover hidden temporary file would also be listed.
    QCOMPARE(QDir(dir.filePath("a/b")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"tilewiseaiddictionary.txt"});

    // Saving an empty list writes an empty file.
    QVERIFY(saveWordListFile(path, QStringList{}));
    QCOMPARE(readAll(path), QByteArray());
}

void TestWordStore::saveFailureLeavesOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // The folder path runs through a regular file: the folder cannot be made.
    const QString blocker = dir.filePath("blocker");
    QVERIFY(writeFile(blocker, "keep me\n"));
    // "blocker" is a regular file, so "blocker/sub" cannot be made and the save returns false.
    QVERIFY(!saveWordListFile(blocker + "/sub/list.txt", {"cat"}));
    QCOMPARE(readAll(blocker), QByteArray("keep me\n"));

    // The target is a directory: it stays a directory, with its content.
    const QString folder = dir.filePath("folder");
    QVERIFY(QDir().mkpath(folder + "/inner"));
    // Saving onto a directory fails and must not remove or replace it.
    QVERIFY(!saveWordListFile(folder, {"cat"}));
    QVERIFY(QFileInfo(folder + "/inner").isDir());

    // The write itself fails part way (the file-size limit stops it, also for root): the old
    // file stays byte for byte, and no temporary file is left. A short list fails in the last
    // flush, a long one in a direct write.
    const QString path = dir.filePath("list.txt");
    // The old file uses CRLF, which a save never writes, so any partial or full save would change
    // these bytes.
    const QByteArray old = "old\r\nwords\r\n";
    QVERIFY(writeFile(path, old));
    QStringList many;
    // Each word is at least "word0" plus LF, six bytes, so 5,000 of them go far past a six-byte
    // limit.
    for (int i = 0; i < 5000; ++i)
        many << QStringLiteral("word%1").arg(i);
    for (const QStringList &words : {QStringList{"cat", "dog", "emu"}, many}) {
        {
            FileSizeLimit limit(6);
            // Without an active limit the save would succeed and the check below would fail for a
            // reason unrelated to saving.
            QVERIFY(limit.active());
            QVERIFY(!saveWordListFile(path, words));
        }
        // Checked after each attempt, so both the short and the long list must leave the old bytes
        // untouched.
        QCOMPARE(readAll(path), old);
    }
    // QDir::Files leaves out "folder", so only files remain; any temporary file from the failed
    // saves would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"blocker", "list.txt"}));
}

// Digits are grouped in threes from the right with commas, and a minus sign stays in front of the
// groups.
void TestWordStore::formatCount_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    QTest::addRow("0") << qint64(0) << "0";
    QTest::addRow("7") << qint64(7) << "7";
    QTest::addRow("999") << qint64(999) << "999";
    // 1000 is the first value that gets a separator.
    QTest::addRow("1000") << qint64(1000) << "1,000";
    QTest::addRow("51949") << qint64(51949) << "51,949";
    QTest::addRow("100000") << qint64(100000) << "100,000";
    QTest::addRow("1234567") << qint64(1234567) << "1,234,567";
    QTest::addRow("-1234") << qint64(-1234) << "-1,234";
}

void TestWordStore::formatCount()
{
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(wordstore::formatCount(n), text);
}

void TestWordStore::order_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("sorted");
    QTest::addRow("lowercase alphabetical")
        << QStringList{"dog", "cat", "ca", "aa"} << QStringList{"aa", "ca", "cat", "dog"};
    // Words are compared ignoring case first; ties break by code, where capitals come first: 'E'
    // (0x45) before 'e' (0x65) puts "ZEBRA" before "Zebra", and 'Z' (0x5A) before 'z' (0x7A) puts
    // "Zebra" before "zebra".
    QTest::addRow("case ignored, capitals first on a tie")
        << QStringList{"zebra", "apple", "Zebra", "Apple", "ZEBRA"}
        << QStringList{"Apple", "apple", "ZEBRA", "Zebra", "zebra"};
    // All share "abcdefgh" ignoring case: the two eight-letter words tie and break by 'A' before
    // 'a', then the longer ones follow by their ninth letter, a before i before Z ignoring case.
    QTest::addRow("long words sharing eight letters")
        << QStringList{"abcdefghZ", "ABCDEFGHa", "abcdefgh", "abcdefghij", "Abcdefgh"}
        << QStringList{"Abcdefgh", "abcdefgh", "ABCDEFGHa", "abcdefghij", "abcdefghZ"};
    // Letters compare by code after folding, so é (U+00E9) follows z (U+007A) and ÿ (U+00FF) is
    // last; "éa" precedes "Éb" because é folds to é and then a comes before b.
    QTest::addRow("accented after plain letters")
        << QStringList{QStringLiteral("ÿ"),
                       QStringLiteral("Éb"),
                       "zz",
                       QStringLiteral("éa"),
                       "eb",
                       "ea"}
        << QStringList{
               "ea", "eb", "zz", QStringLiteral("éa"), QStringLiteral("Éb"), QStringLiteral("ÿ")};
    // Blank (0x20) comes before '1' (0x31), which comes before letters, so " a" is first and "a b"
    // precedes "ab".
    QTest::addRow("blanks and digits by code")
        << QStringList{"b", " a", "1x", "a b", "ab"} << QStringList{" a", "1x", "a b", "ab", "b"};
}

void TestWordStore::order()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, sorted);
    QStringList words = input;
    sortWords(words);
    QCOMPARE(words, sorted);
    QCOMPARE(WordStore(input).sorted().toStringList(), sorted); // the store the program keeps
    // The order never depends on the input order.
    std::reverse(input.begin(), input.end());
    sortWords(input);
    QCOMPARE(input, sorted);
    // A word is never less than itself, which std::sort needs from its comparison.
    QVERIFY(!wordLessThan("same", "same"));
}

void TestWordStore::orderAgreesWithQtCompare()
{
    // The order is Qt's case-insensitive comparison, then the case-sensitive one.
    const QString alphabet = QStringLiteral("aAbBzZ _-1~éÉ😀");
    // A fixed seed makes every run draw the same words, so a failure repeats.
    QRandomGenerator rng(5);
    auto randomWord = [&] {
        QString word;
        for (int n = rng.bounded(4); n > 0; --n) {
            // The bound leaves out the last code unit, the low half of 😀; drawing its high half
            // appends the whole letter, so no word holds a lone surrogate.
            const qsizetype i = rng.bounded(alphabet.size() - 1);
            word += alphabet.at(i).isSurrogate() ? QStringLiteral("😀") : QString(alphabet.at(i));
        }
        return word;
    };
    for (int i = 0; i < 5000; ++i) {
        const QString a = randomWord();
        const QString b = randomWord();
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        // The expected order is the folded comparison, and only on a tie the plain comparison of
        // code units.
        const bool expected = folded != 0 ? folded < 0 : a < b;
        QVERIFY2(wordLessThan(a, b) == expected, qPrintable(a + " / " + b));
    }

    // Sorting gives that order, for plain ASCII lists and for mixed ones.
    for (const QString &letters : {QStringLiteral("aAbBzZ _-1~"), alphabet}) {
        QStringList words;
        for (int i = 0; i < 3000; ++i) {
            QString word;
            // Zero to four letters per word, so empty words and many duplicates appear among the
            // 3,000.
            for (int n = rng.bounded(5); n > 0; --n) {
                const QChar c = letters.at(rng.bounded(letters.size()));
                // Here either half of 😀 may be drawn and both become é, so the first list is plain
                // ASCII and the second has accents but no letters beyond 16 bits.
                word += c.isSurrogate() ? QStringLiteral("é") : QString(c);
            }
            words << word;
        }
        QStringList expected = words;
        // std::sort with wordLessThan gives the reference; the store's sorted() and sortWords must
        // both match it.
        std::sort(expected.begin(), expected.end(), wordLessThan);
        QCOMPARE(WordStore(words).sorted().toStringList(), expected);
        sortWords(words);
        QCOMPARE(words, expected);
    }
}

void TestWordStore::addWordSorted_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("into its place")
        << QStringList{"aa", "cat", "dog"} << "blick" << QStringList{"aa", "blick", "cat", "dog"};
    QTest::addRow("at the end") << QStringList{"aa", "cat"} << "zoo"
                                << QStringList{"aa", "cat", "zoo"};
    QTest::addRow("into an empty list") << QStringList{} << "ox" << QStringList{"ox"};
    // A word already in the list is added again, not skipped.
    QTest::addRow("a duplicate is kept")
        << QStringList{"aa", "cat"} << "cat" << QStringList{"aa", "cat", "cat"};
    // "Zebra" ties "zebra" ignoring case and goes first as the capital.
    QTest::addRow("capital beside lowercase")
        << QStringList{"apple", "zebra"} << "Zebra" << QStringList{"apple", "Zebra", "zebra"};
    // An unsorted list is sorted as a whole, not just given the word at some place.
    QTest::addRow("unsorted list is sorted whole")
        << QStringList{"dog", "aa", "cat"} << "bee" << QStringList{"aa", "bee", "cat", "dog"};
}

void TestWordStore::addWordSorted()
{
    QFETCH(QStringList, words);
    QFETCH(QString, word);
    QFETCH(QStringList, expected);
    // The WordStore overload returns a pair whose first is the new store; the QStringList overload
    // below edits the list in place.
    QCOMPARE(wordstore::addWordSorted(WordStore(words), word).first.toStringList(), expected);
    wordstore::addWordSorted(words, word);
    QCOMPARE(words, expected);
}

void TestWordStore::addWordMatchesAppendThenSort()
{
    // The binary-search insert must give what "append, then sort" gives, whatever the case.
    QStringList base{"Apple", "apple", "b", "B", "banana", "Zebra", "zebra", " x", "1"};
    // The base must be sorted first, as an unsorted list would be sorted as a whole instead of
    // taking a binary-search insert.
    sortWords(base);
    for (const QString &word :
         QStringList{"APPLE", "apple", "Banana", "a", "zz", " ", "0", "zebra"}) {
        QStringList inserted = base;
        wordstore::addWordSorted(inserted, word);
        QCOMPARE(wordstore::addWordSorted(WordStore(base), word).first.toStringList(), inserted);
        QStringList appended = base;
        appended.append(word);
        sortWords(appended);
        QCOMPARE(inserted, appended);
    }
}

void TestWordStore::removeRowSorted_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("middle") << QStringList{"aa", "cat", "dog"} << 1 << QStringList{"aa", "dog"};
    QTest::addRow("last") << QStringList{"aa", "cat"} << 1 << QStringList{"aa"};
    // A negative row or one past the end removes nothing.
    QTest::addRow("negative row") << QStringList{"aa", "cat"} << -1 << QStringList{"aa", "cat"};
    QTest::addRow("past the end") << QStringList{"aa", "cat"} << 2 << QStringList{"aa", "cat"};
    QTest::addRow("empty list") << QStringList{} << 0 << QStringList{};
    // Row 0 is "dog" in the list as given, and it is the word removed; the rest is then sorted to
    // "aa", "cat".
    QTest::addRow("unsorted is sorted after")
        << QStringList{"dog", "aa", "cat"} << 0 << QStringList{"aa", "cat"};
}

void TestWordStore::removeRowSorted()
{
    QFETCH(QStringList, words);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    QCOMPARE(wordstore::removeRowSorted(WordStore(words), row).first.toStringList(), expected);
    wordstore::removeRowSorted(words, row);
    QCOMPARE(words, expected);
}

// The store keeps each row's bytes as read; saving writes those bytes with LF, while the words
// column is only their decoded form.
void TestWordStore::storeKeepsRowBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved"); // what a save of the rows writes
    QTest::addColumn<QStringList>("words");
    QTest::addRow("plain lines are the buffer")
        << QByteArray("ab\ncd\n") << QByteArray("ab\ncd\n") << QStringList{"ab", "cd"};
    // "\xe9" alone is not UTF-8: it shows as U+FFFD but is saved unchanged.
    QTest::addRow("Latin-1 stays Latin-1")
        << QByteArray("caf\xe9\nok\n") << QByteArray("caf\xe9\nok\n")
        << QStringList{QStringLiteral("caf\uFFFD"), "ok"};
    QTest::addRow("CRLF and CR become LF")
        << QByteArray("a\r\nb\rc\n") << QByteArray("a\nb\nc\n") << QStringList{"a", "b", "c"};
    QTest::addRow("last line without a line end")
        << QByteArray("a\nb") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // Rows after the empty line were never read, so they are not saved either.
    QTest::addRow("lines after the empty one are not written")
        << QByteArray("a\n\nb\n") << QByteArray("a\n") << QStringList{"a"};
    // The byte order mark stays as row content, read as U+FEFF; "\xff" shows as U+FFFD, and its CR
    // becomes LF on save.
    QTest::addRow("byte order marks and a lone CR byte's neighbours")
        << QByteArray("\xef\xbb\xbfx\r\n\xff\r") << QByteArray("\xef\xbb\xbfx\n\xff\n")
        << QStringList{QStringLiteral("\uFEFFx"), QStringLiteral("\uFFFD")};
    QTest::addRow("empty file") << QByteArray() << QByteArray() << QStringList{};
}

void TestWordStore::storeKeepsRowBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, words);
    const WordStore store = WordStore::fromFileBytes(file);
    QCOMPARE(store.toStringList(), words);
    QCOMPARE(store.serialize(), saved);
    // Saving is stable: reading the saved bytes and saving again gives the same bytes.
    QCOMPARE(WordStore::fromFileBytes(saved).serialize(), saved);

    // A saved and reloaded store is the same list; a row edited elsewhere keeps the others.
    QTemporaryDir dir;
    const QString path = dir.filePath("words.txt");
    // Inserting at size() appends "new" after every row.
    QVERIFY(saveWordListFile(path, store.inserted(store.size(), "new")));
    WordStore loaded;
    QCOMPARE(loadWordListFile(path, &loaded), LoadResult::Loaded);
    // The old rows keep their bytes, the Latin-1 one included, and the new row follows them.
    QCOMPARE(loaded.serialize(), saved + "new\n");
    QCOMPARE(loaded.removed(loaded.size() - 1).serialize(), saved);
}

void TestWordStore::storeEditsLeaveTheOriginal()
{
    const WordStore original = WordStore::fromFileBytes("bb\r\ndd\r\n");
    const WordStore copy = original;
    // The copy and the original share one row buffer.
    QVERIFY(copy.sharesRowsWith(original)); // a copy is the same buffer

    // Each index counts rows of the store it is called on: {bb, dd} with cc at 1 gives bb, cc, dd;
    // aa at 0 gives aa, bb, cc, dd; ee at 4 appends.
    const WordStore added = original.inserted(1, "cc").inserted(0, "aa").inserted(4, "ee");
    QCOMPARE(added.toStringList(), (QStringList{"aa", "bb", "cc", "dd", "ee"}));
    // removed(0) leaves bb, cc, dd, ee; removed(3) then drops ee.
    QCOMPARE(added.removed(0).removed(3).toStringList(), (QStringList{"bb", "cc", "dd"}));
    // Rows read with CRLF are saved with LF.
    QCOMPARE(added.removed(2).serialize(), QByteArray("aa\nbb\ndd\nee\n"));
    QCOMPARE(original.toStringList(), (QStringList{"bb", "dd"}));
    // rowBytes holds the row without its line end.
    QCOMPARE(original.rowBytes(1), QByteArrayView("dd"));

    // Sorted edits put the word at its place and say where; an empty list takes it as row 0.
    const auto [withCat, row] =
        wordstore::addWordSorted(WordStore(QStringList{"ant", "Dog"}), "cat");
    // Ignoring case, c falls between a and d, so "cat" goes between "ant" and "Dog" at row 1.
    QCOMPARE(row, 1);
    QCOMPARE(withCat.toStringList(), (QStringList{"ant", "cat", "Dog"}));
    QCOMPARE(wordstore::addWordSorted(WordStore(), "x").second, 0);
    QCOMPARE(wordstore::removeRowSorted(withCat, 0).first.toStringList(),
             (QStringList{"cat", "Dog"}));
    // An unsorted list is sorted by its first edit: rows moved, no single row to name.
    const auto [sorted, moved] = wordstore::addWordSorted(WordStore(QStringList{"b", "a"}), "c");
    // -1 when the edit had to sort the list, as no single row tells where the word went.
    QCOMPARE(moved, -1);
    QCOMPARE(sorted.toStringList(), (QStringList{"a", "b", "c"}));
}

void TestWordStore::storeOrderAgreesWithWordOrder()
{
    // A store tells whether its rows are in order without decoding them: it must agree with
    // the order of the texts for every pair of neighbours, capitals and accents included.
    const QStringList letters{"a", "A", "b", "Z", "z", " ", "1", "~", "é", "É", "ÿ", "😀"};
    // A fixed seed, 11, makes every run draw the same words.
    QRandomGenerator rng(11);
    auto randomWord = [&] {
        QString word;
        // One to four entries each; every entry is a whole letter, so 😀 is never split.
        for (int n = rng.bounded(1, 5); n > 0; --n)
            word += letters.at(rng.bounded(int(letters.size())));
        return word;
    };
    for (int i = 0; i < 5000; ++i) {
        const QString a = randomWord();
        const QString b = randomWord();
        // For two rows, isSorted must hold exactly when b is not less than a, ties included.
        QVERIFY2(WordStore(QStringList{a, b}).isSorted() == !wordLessThan(b, a),
                 qPrintable(a + " / " + b));
    }

    // Words added one by one to a sorted store land where "append, then sort" puts them: the
    // store keeps knowing that it is sorted instead of sorting again.
    QStringList expected{"apple", "Banana", "cherry"};
    WordStore store(expected);
    for (int i = 0; i < 300; ++i) {
        const QString word = randomWord();
        auto [next, row] = wordstore::addWordSorted(store, word);
        // The store stays sorted, so every insert reports its row.
        QVERIFY(row >= 0);
        expected.append(word);
        sortWords(expected);
        // The returned row is where the word now stands.
        QCOMPARE(next.word(row), word);
        store = next;
    }
    QCOMPARE(store.toStringList(), expected);
    QVERIFY(store.isSorted());
}

void TestWordStore::letterSignatures()
{
    // Letters either case, the length; anything else (a byte outside a to z, a row too long
    // to count) sends the row to a search's full test. Rows kept with CRLF line ends too.
    using S = WordStore;
    auto letters = [](const char *text) {
        quint32 mask = 0;
        for (const char *c = text; *c; ++c)
            mask |= quint32(1) << (*c - 'a');
        return mask;
    };
    auto length = [](quint32 n) { return n << S::kSignatureLengthShift; };
    const QByteArray thirty(30, 'z');
    // Rows: "cab", "AbZ", "da-b", "été", thirty z, thirty-one z, "@" and "{".
    const WordStore store = WordStore::fromFileBytes("cab\r\nAbZ\r\nda-b\r\n\xc3\xa9t\xc3\xa9\r\n" +
                                                     thirty + "\r\n" + thirty + "z\r\n@\r\n{\r\n");
    // "AbZ" gives the same bits as "abz"; '-' and the bytes of é make Other; thirty z still count
    // but thirty-one are too long; '@' (0x40) and '{' (0x7B) lie just outside A to Z and a to z.
    const std::vector<quint32> expected{letters("abc") | length(3), letters("abz") | length(3),
                                        S::kSignatureOther,         S::kSignatureOther,
                                        letters("z") | length(30),  S::kSignatureOther,
                                        S::kSignatureOther,         S::kSignatureOther};
    // madeLetterSignatures only returns what is already made and builds nothing.
    QVERIFY(store.madeLetterSignatures().empty()); // not made until asked for
    const std::span<const quint32> got = store.letterSignatures();
    QCOMPARE(std::vector<quint32>(got.begin(), got.end()), expected);
    // The same data pointer shows the second call reuses the first call's array.
    QCOMPARE(store.letterSignatures().data(), got.data()); // made once
    QCOMPARE(store.madeLetterSignatures().data(), got.data());
    // A copy of the store sees the array its source already made.
    QCOMPARE(WordStore(store).madeLetterSignatures().data(), got.data()); // copies share them
    // An empty store gives an empty array.
    QVERIFY(WordStore().letterSignatures().empty());
}

QTEST_GUILESS_MAIN(TestWordStore)
#include "tst_word_store.moc"

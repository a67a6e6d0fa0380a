// Importing a text file of words (line ends, byte order mark, blanks, repeats, empty lines,
// files that are no word list), merging it into the user's list or in its place, the summary
// sentence, and the bytes of an export.
#include "core/file_replace.h"
#include "core/regular_file.h"
#include "core/word_import.h"
#include "core/word_list_file.h"
#include "file_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wordimport;
using wordstore::WordSelection;
using wordstore::WordStore;

Q_DECLARE_METATYPE(wordimport::Problem)
Q_DECLARE_METATYPE(wordimport::Mode)

namespace {

QByteArray manyLines(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += "w" + QByteArray::number(i) + '\n';
    return bytes;
}

} // namespace

class TestWordImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ignoreFileSizeSignal(); }
    void fileRules_data();
    void fileRules();
    void filesThatAreNotTaken_data();
    void filesThatAreNotTaken();
    void severalFilesAreOneSet();
    void merge_data();
    void merge();
    void stopsWhenAsked();
    void listNeverOutgrowsWhatIsReadBack();
    void progressOfManyFilesOnlyGrows();
    void summary_data();
    void summary();
    void exportWritesUtf8Lines();

private:
    QTemporaryDir m_dir;
};

void TestWordImport::fileRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("emptyLines");
    QTest::addColumn<int>("repeats");

    QTest::addRow("LF") << QByteArray("cat\ndog\n") << QStringList{"cat", "dog"} << 0 << 0;
    QTest::addRow("CRLF") << QByteArray("cat\r\ndog\r\n") << QStringList{"cat", "dog"} << 0 << 0;
    QTest::addRow("CR") << QByteArray("cat\rdog\r") << QStringList{"cat", "dog"} << 0 << 0;
    QTest::addRow("mixed, no final line end")
        << QByteArray("cat\r\ndog\remu\nfox") << QStringList{"cat", "dog", "emu", "fox"} << 0 << 0;
    QTest::addRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "cat\ndog\n")
                                             << QStringList{"cat", "dog"} << 0 << 0;
    QTest::addRow("blanks around words removed, inside kept")
        << QByteArray("  cat \t\n\tice cream\r\n\xC2\xA0"
                      "dog\xC2\xA0\n")
        << QStringList{"cat", "dog", "ice cream"} << 0 << 0;
    QTest::addRow("empty and blank lines skipped, the list goes on")
        << QByteArray("\ncat\n\n\r\n \t\ndog\n") << QStringList{"cat", "dog"} << 4 << 0;
    QTest::addRow("repeats in the file taken once")
        << QByteArray("dog\ncat\ndog\n dog\r\ncat") << QStringList{"cat", "dog"} << 0 << 3;
    QTest::addRow("case kept, both forms taken")
        << QByteArray("zebra\nZebra\n") << QStringList{"Zebra", "zebra"} << 0 << 0;
    QTest::addRow("sorted as Add Word sorts")
        << QByteArray("pear\napple\nMango\n") << QStringList{"apple", "Mango", "pear"} << 0 << 0;
    QTest::addRow("UTF-8 kept") << QByteArray("caf\xC3\xA9\n\xC3\xA9t\xC3\xA9\n")
                                << QStringList{QString::fromUtf8("café"), QString::fromUtf8("été")}
                                << 0 << 0;
    QTest::addRow("not UTF-8: Windows-1252, stored as UTF-8")
        << QByteArray("caf\xE9\nbread\n\x80uro\n\x9C"
                      "uf\n")
        << QStringList{"bread", "café", "œuf", "€uro"} << 0 << 0;
    QTest::addRow("a byte order mark starting a line (files joined) dropped")
        << QByteArray("cat\n\xEF\xBB\xBF"
                      "dog\n\xEF\xBB\xBF"
                      "cat\n")
        << QStringList{"cat", "dog"} << 0 << 1;
    QTest::addRow("DOS end-of-file mark")
        << QByteArray("cat\r\ndog\r\n\x1A") << QStringList{"cat", "dog"} << 0 << 0;
    QTest::addRow("only a byte order mark")
        << QByteArray("\xEF\xBB\xBF") << QStringList{} << 0 << 0;
    QTest::addRow("empty file") << QByteArray() << QStringList{} << 0 << 0;
}

void TestWordImport::fileRules()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(filetest::writeFile(path, bytes));

    const std::optional<ImportedWords> read = readWordFiles({path});
    QVERIFY(read);
    QCOMPARE(read->problem, Problem::None);
    QTEST(read->words.toStringList(), "words");
    QTEST(int(read->emptyLines), "emptyLines");
    QTEST(int(read->repeats), "repeats");
    // Ready to be saved as the word-list file: it reads back as the same words.
    QCOMPARE(wordstore::parseWordList(read->words.serialize()), read->words.toStringList());
}

void TestWordImport::filesThatAreNotTaken_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Problem>("problem");

    const auto fixture = [this](const char *name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        return filetest::writeFile(path, bytes) ? path : QString();
    };
    QTest::addRow("NUL byte") << fixture("nul.txt", QByteArray("cat\0dog\n", 8))
                              << Problem::NotText;
    QTest::addRow("UTF-16 without a byte order mark")
        << fixture("utf16.txt", QByteArray("c\0a\0t\0\n\0", 8)) << Problem::NotText;
    QTest::addRow("control characters")
        << fixture("ctrl.txt", QByteArray("\x01\x02\x1B\x7F\nab")) << Problem::NotText;
    QTest::addRow("missing") << m_dir.filePath("none.txt") << Problem::Missing;
    QTest::addRow("folder") << m_dir.path() << Problem::Folder;
    QTest::addRow("device") << QStringLiteral("/dev/null") << Problem::NotRegular;
    // Opens as a regular file of size 0, and reading it fails with an input/output error,
    // also for root.
    QTest::addRow("read error") << QStringLiteral("/proc/self/mem") << Problem::Unreadable;

    const QString huge = m_dir.filePath("huge.txt");
    QFile file(huge);
    if (file.open(QIODevice::WriteOnly) && file.resize(regularfile::kMaxBytes + 1)) // sparse
        QTest::addRow("too large") << huge << Problem::TooLarge;
}

void TestWordImport::filesThatAreNotTaken()
{
    QFETCH(QString, path);
    QFETCH(Problem, problem);
    QVERIFY(!path.isEmpty());
    QVERIFY(filetest::writeFile(m_dir.filePath("good.txt"), "cat\ndog\n"));

    const std::optional<ImportedWords> read = readWordFiles({m_dir.filePath("good.txt"), path});
    QVERIFY(read);
    QCOMPARE(read->problem, problem);
    QCOMPARE(read->problemPath, path); // the refused one is named, not the good one
    QVERIFY(read->words.isEmpty());
    QVERIFY(!problemText(problem).isEmpty());
}

void TestWordImport::severalFilesAreOneSet()
{
    const QString a = m_dir.filePath("a.txt");
    const QString b = m_dir.filePath("b.txt");
    QVERIFY(filetest::writeFile(a, "cat\ndog\n\ncat\n"));
    QVERIFY(filetest::writeFile(b, "\xEF\xBB\xBF"
                                   "dog\r\nemu\r\n"));
    const std::optional<ImportedWords> read = readWordFiles({a, b});
    QVERIFY(read);
    QCOMPARE(read->words.toStringList(), (QStringList{"cat", "dog", "emu"}));
    QCOMPARE(read->emptyLines, 1);
    QCOMPARE(read->repeats, 2); // cat within a.txt, dog across the files
}

void TestWordImport::merge_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("alreadyInList");

    const QStringList list{"bee", "cat", "cat", "Emu"};
    QTest::addRow("add interleaves, keeps the list's repeats")
        << list << QStringList{"ant", "cat", "dog", "emu", "fox"} << Mode::Add
        << QStringList{"ant", "bee", "cat", "cat", "dog", "Emu", "emu", "fox"} << 4 << 1;
    QTest::addRow("add nothing new")
        << list << QStringList{"bee", "Emu"} << Mode::Add << list << 0 << 2;
    QTest::addRow("add to an unsorted list sorts it")
        << QStringList{"dog", "ant"} << QStringList{"cat"} << Mode::Add
        << QStringList{"ant", "cat", "dog"} << 1 << 0;
    QTest::addRow("add to an empty list") << QStringList{} << QStringList{"ant", "bee"} << Mode::Add
                                          << QStringList{"ant", "bee"} << 2 << 0;
    QTest::addRow("replace") << list << QStringList{"ant", "cat"} << Mode::Replace
                             << QStringList{"ant", "cat"} << 2 << 0;
}

void TestWordImport::merge()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, imported);
    QFETCH(Mode, mode);

    const std::optional<MergedList> merged = mergeImported(list, imported, mode);
    QVERIFY(merged);
    QTEST(merged->words.toStringList(), "result");
    QTEST(int(merged->added), "added");
    QTEST(int(merged->alreadyInList), "alreadyInList");
    QVERIFY(merged->words.isSorted());
}

void TestWordImport::stopsWhenAsked()
{
    const QByteArray bytes = manyLines(300000);
    QList<double> seen;
    const Progress stopAtSecond = [&seen](double done) {
        seen.append(done);
        return seen.size() < 2;
    };
    QVERIFY(!wordsFromBytes(bytes, stopAtSecond));
    QCOMPARE(seen.size(), 2);

    seen.clear();
    const Progress keepGoing = [&seen](double done) {
        seen.append(done);
        return true;
    };
    const std::optional<ImportedWords> read = wordsFromBytes(bytes, keepGoing);
    QVERIFY(read);
    QCOMPARE(read->words.size(), 300000);
    QVERIFY(seen.size() > 2);
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QVERIFY(seen.front() >= 0.0 && seen.back() <= 1.0);

    QVERIFY(!mergeImported(WordStore({"a"}), read->words, Mode::Add, [](double) { return false; }));
}

void TestWordImport::listNeverOutgrowsWhatIsReadBack()
{
    // Each file is under the reader's ceiling; what they make together may not be.
    const QString a = m_dir.filePath("a.txt");
    const QString b = m_dir.filePath("b.txt");
    QVERIFY(filetest::writeFile(a, "cat\ndog\n"));
    QVERIFY(filetest::writeFile(b, "emu\nfox\n"));
    std::optional<ImportedWords> read = readWordFiles({a, b}, {}, 15);
    QVERIFY(read);
    QCOMPARE(read->problem, Problem::ListTooLarge);
    QCOMPARE(read->problemPath, b);
    QVERIFY(read->words.isEmpty());
    read = readWordFiles({a, b}, {}, 16);
    QCOMPARE(read->problem, Problem::None);
    QCOMPARE(read->words.size(), 4);

    const WordStore list({"cat", "dog"});
    const WordStore imported({"emu", "fox"});
    const struct
    {
        Mode mode;
        qint64 maxBytes;
        bool tooLarge;
    } cases[] = {{Mode::Add, 15, true},
                 {Mode::Add, 16, false},
                 {Mode::Replace, 7, true},
                 {Mode::Replace, 8, false}};
    for (const auto &c : cases) {
        const std::optional<MergedList> merged =
            mergeImported(list, imported, c.mode, {}, c.maxBytes);
        QVERIFY(merged);
        QCOMPARE(merged->tooLarge, c.tooLarge);
        QCOMPARE(merged->words.isEmpty(), c.tooLarge);
    }
}

void TestWordImport::progressOfManyFilesOnlyGrows()
{
    QStringList paths;
    for (int i = 0; i < 20; ++i) {
        paths << m_dir.filePath(QStringLiteral("f%1.txt").arg(i));
        QVERIFY(filetest::writeFile(paths.back(), manyLines(20000)));
    }
    QList<double> seen;
    QVERIFY(readWordFiles(paths, [&seen](double done) {
        seen.append(done);
        return true;
    }));
    QVERIFY(seen.size() > 20);
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
}

void TestWordImport::summary_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("already");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("empty");
    QTest::addColumn<QString>("text");

    QTest::addRow("add, every count")
        << QStringList{"twl.txt"} << Mode::Add << 0 << 172431 << 51212 << 0 << 3
        << "Added 172,431 words from twl.txt; 51,212 were already in your list; 3 empty "
           "lines skipped.";
    QTest::addRow("add, one of each")
        << QStringList{"a.txt", "b.txt"} << Mode::Add << 0 << 1 << 1 << 1 << 1
        << "Added 1 word from a.txt, b.txt; 1 was already in your list; 1 repeated line "
           "skipped; 1 empty line skipped.";
    QTest::addRow("add, nothing new") << QStringList{"a.txt"} << Mode::Add << 0 << 0 << 5 << 0 << 0
                                      << "Added 0 words from a.txt; 5 were already in "
                                         "your list.";
    QTest::addRow("replace") << QStringList{"club.txt"} << Mode::Replace << 2 << 2 << 0 << 4 << 0
                             << "Your word list now holds the 2 words from club.txt; 4 repeated "
                                "lines skipped.";
}

void TestWordImport::summary()
{
    QFETCH(QStringList, files);
    QFETCH(Mode, mode);
    QFETCH(int, words);
    QFETCH(int, added);
    QFETCH(int, already);
    QFETCH(int, repeats);
    QFETCH(int, empty);

    ImportedWords read;
    read.repeats = repeats;
    read.emptyLines = empty;
    MergedList merged;
    merged.words = WordStore(QStringList(words, QStringLiteral("w")));
    merged.added = added;
    merged.alreadyInList = already;
    QTEST(importSummary(files, mode, read, merged), "text");
}

void TestWordImport::exportWritesUtf8Lines()
{
    // A list read from a file keeps its rows' bytes, invalid ones included.
    const WordStore list = WordStore::fromFileBytes("ant\r\nb\xFF"
                                                    "d\r\ncaf\xC3\xA9\r\n");
    QCOMPARE(exportBytes(list), QByteArray("ant\nb\xEF\xBF\xBD"
                                           "d\ncaf\xC3\xA9\n"));
    QCOMPARE(exportBytes(WordSelection(list, {2, 0})), QByteArray("caf\xC3\xA9\nant\n"));
    QCOMPARE(exportBytes(WordSelection()), QByteArray());

    const WordStore plain({"ant", "bee"});
    const QString path = m_dir.filePath("out/words.txt");
    QVERIFY(exportWords(path, plain));
    QCOMPARE(filetest::readAll(path), QByteArray("ant\nbee\n"));

    // A failed write leaves the previous file whole.
    {
        const filetest::FileSizeLimit limit(4);
        QVERIFY(limit.active());
        QVERIFY(!exportWords(path, WordStore({"cat", "dog", "emu"})));
    }
    QCOMPARE(filetest::readAll(path), QByteArray("ant\nbee\n"));
    QVERIFY(!exportWords(m_dir.path(), plain)); // a folder is never written over
}

QTEST_GUILESS_MAIN(TestWordImport)
#include "tst_word_import.moc"

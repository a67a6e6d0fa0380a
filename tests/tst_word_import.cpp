// Importing a text file of words (line ends, byte order mark, blanks, repeats, empty lines,
// encodings, files that are no word list), merging it into the user's list or in its place,
// the memory both take, the summary sentence, and the bytes of an export.
#include "core/file_replace.h"
#include "core/regular_file.h"
#include "core/word_import.h"
#include "core/word_list_file.h"
#include "file_test_support.h"
#include "reference/plain_word_lists.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace wordimport;
using textencoding::Encoding;
using wordstore::WordSelection;
using wordstore::WordStore;

// Lets these enums serve as QTest data columns and be fetched with QFETCH; without it the
// addColumn and QFETCH calls on Problem, Mode and Encoding would not compile.
Q_DECLARE_METATYPE(wordimport::Problem)
Q_DECLARE_METATYPE(wordimport::Mode)
Q_DECLARE_METATYPE(textencoding::Encoding)

namespace {

// Builds n distinct one-token lines, each with a line end: manyLines(3) gives "w0\nw1\nw2\n". The
// words never repeat, so a read of manyLines(n) holds exactly n words.
QByteArray manyLines(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += "w" + QByteArray::number(i) + '\n';
    return bytes;
}

QByteArray encoded(const QString &text, QStringConverter::Encoding encoding)
{
    // WriteBom puts the byte order mark of the chosen encoding before the text, so the import has
    // to find the encoding from that mark.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// What the import must make of text: each trimmed, non-empty line once, sorted as Add Word sorts.
QStringList modelWords(const QString &text)
{
    // Builds the expected result by a route independent of the importer, so the two can be
    // compared on large inputs.
    QStringList words;
    // The alternation tries "\r\n" before "\r", so a CRLF pair counts as one break and not as a
    // line end followed by an empty line.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (!line.trimmed().isEmpty())
            words << line.trimmed();
    }
    // removeDuplicates keeps the first of each set of equal lines, and the sort comes after it, so
    // the order of the file does not matter.
    words.removeDuplicates();
    wordstore::sortWords(words);
    return words;
}

// Made-up words of lengths in [shortest, longest], with capitals and letters beyond ASCII that
// fold, or sort, in ways that ASCII letters do not.
QStringList madeUpWords(int count, int shortest, int longest, quint32 seed)
{
    // Mixes ASCII with letters whose case folding or collation differs from ASCII, so any sort
    // that only handles ASCII gives a different order from wordstore::sortWords.
    static const QString letters = QStringLiteral("abcdeABCDE\u00E9\u00C9\u00DF\u212A"
                                                  "k\u017Fs\u03A3\u03C3\u03C2\u00F1");
    // A fixed seed makes every call with the same arguments return the same words, so a failing
    // row can be reproduced.
    QRandomGenerator rng(seed);
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString word;
        // bounded(n) returns 0 to n-1, so the length falls in [shortest, longest]: with 1 and 3,
        // bounded(3) gives 0 to 2 and the length is 1 to 3. Since shortest is never below 1 here,
        // no word is empty.
        const int length = shortest + int(rng.bounded(longest - shortest + 1));
        for (int k = 0; k < length; ++k)
            word += letters.at(rng.bounded(letters.size()));
        words << word;
    }
    return words;
}

// The import's reading and merging, in a process of its own whose address space is limited as
// `when` says: from the start, or from the first progress report of the reading or the merge
// (memory that runs out half-way). Prints what came of it and the peak memory, always ending
// normally unless the program aborts.
int importChild(const QString &path, qint64 headroom, const QString &when)
{
    // Reads a "Field:  value kB" line from /proc/self/status and returns the number in KiB. For
    // "VmSize:   51200 kB" the part after the field is simplified to "51200 kB" and the first
    // token gives 51200. It returns -1 if the file cannot be opened or the field is absent.
    const auto statusKiB = [](const char *field) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).simplified().split(' ').value(0).toLongLong();
        }
        return qint64(-1);
    };
    // The limit in force at the start is kept so it can be put back after the import. Only the
    // soft limit is lowered, which is why restoring it works without privileges.
    rlimit saved{};
    getrlimit(RLIMIT_AS, &saved);
    // The flag makes limit() act once only, on the first progress report, even though the
    // callbacks run on every report.
    bool limited = false;
    const auto limit = [&] {
        if (limited)
            return;
        limited = true;
        rlimit lower = saved;
        // The cap is the address space the process already has plus the headroom. With headroom 0,
        // the next allocation that needs fresh address space fails.
        lower.rlim_cur = rlim_t(statusKiB("VmSize:") * 1024 + headroom);
        setrlimit(RLIMIT_AS, &lower);
    };
    // VmHWM is the peak resident size so far. Taking it before the import lets the parent subtract
    // what the process needed merely to start.
    const qint64 base = statusKiB("VmHWM:");
    if (when == QLatin1String("start"))
        limit();
    // Each progress callback returns true, so the import only stops if memory runs out and never
    // because it was asked to.
    const std::optional<ImportedWords> read = readWordFiles({path}, [&](double) {
        if (when == QLatin1String("read"))
            limit();
        return true;
    });
    std::optional<MergedList> merged;
    // The merge runs only after a clean read. Otherwise merged stays empty and is printed as -1.
    if (read && read->problem == Problem::None)
        merged = mergeImported(WordStore({"cat", "dog"}), read->words, Mode::Add, [&](double) {
            if (when == QLatin1String("merge"))
                limit();
            return true;
        });
    // The old limit goes back before printing, so printf can allocate even though the import used
    // up the capped space.
    setrlimit(RLIMIT_AS, &saved);
    // Writes seven key and value pairs on one line. runImportChild splits them into a map and
    // counts a run only if all seven are there. Values that were never produced are printed as -1.
    // The list size uses the same measure as the parent's estimate: serialized bytes plus four
    // bytes per word.
    std::printf("read %d words %lld merge %d merged %lld list %lld base %lld peak %lld\n",
                read ? int(read->problem) : -1,
                static_cast<long long>(read ? read->words.size() : -1),
                merged ? int(merged->problem) : -1,
                static_cast<long long>(merged ? merged->words.size() : -1),
                static_cast<long long>(
                    merged ? merged->words.serialize().size() + 4 * merged->words.size() : -1),
                static_cast<long long>(base), static_cast<long long>(statusKiB("VmHWM:")));
    return 0;
}

// What one child run reported. ran is false when the child timed out, crashed, exited with a
// nonzero code or printed a line without all seven values.
struct ChildResult
{
    bool ran = false;
    QMap<QByteArray, qint64> values;
};

ChildResult runImportChild(const QString &path, qint64 headroom, const char *when)
{
    // Starts this same test binary with the flag that main checks before it builds a
    // QCoreApplication, so the capped address space applies to the import alone and not to this
    // test process.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--import-child"), path, QString::number(headroom),
                 QString::fromLatin1(when)});
    ChildResult result;
    // The timeout is in milliseconds (300000 ms is five minutes). An abort, for example from an
    // uncaught std::bad_alloc, gives a CrashExit status, which is why the status is checked as
    // well as the exit code.
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        // Only the last 500 bytes of the child's error output are shown, so the end of a long
        // trace still fits in the warning.
        qWarning("import child: exit %d, %s", child.exitCode(),
                 child.readAllStandardError().right(500).constData());
        return result;
    }
    const QList<QByteArray> parts = child.readAllStandardOutput().simplified().split(' ');
    // The printed line alternates key and value, so each step of two takes one pair. A trailing
    // key with no value is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        result.values.insert(parts[i], parts[i + 1].toLongLong());
    result.ran = result.values.size() == 7;
    return result;
}

} // namespace

// All rows write their files into the single temporary folder m_dir, which lasts as long as this
// object. Rows that reuse a name such as "a.txt" or "b.txt" overwrite the earlier file.
class TestWordImport : public QObject
{
    Q_OBJECT

private slots:
    // Called once before any test, ahead of exportWritesUtf8Lines, which imposes a file size limit
    // of its own.
    void initTestCase() { ignoreFileSizeSignal(); }
    void fileRules_data();
    void fileRules();
    void filesThatAreNotTaken_data();
    void filesThatAreNotTaken();
    void encodings_data();
    void encodings();
    void latin1ListKeepsItsAccents();
    void notText_data();
    void notText();
    void largeFilesMatchTheModel_data();
    void largeFilesMatchTheModel();
    void memoryStaysNearTheFileSize_data();
    void memoryStaysNearTheFileSize();
    void memoryThatRunsOutIsARefusal_data();
    void memoryThatRunsOutIsARefusal();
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

// The columns give the expected words in stored order, the number of empty or blank lines skipped
// and the number of lines that repeat a word already read.
void TestWordImport::fileRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("emptyLines");
    QTest::addColumn<int>("repeats");

    // Trailing line ends make no empty line: "cat\ndog\n" yields two words and 0 empty lines.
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
    // The lines are "", "cat", "", "" (from the CRLF), " \t" and "dog", which gives four empty or
    // blank lines. The final line end starts no fifth line.
    QTest::addRow("empty and blank lines skipped, the list goes on")
        << QByteArray("\ncat\n\n\r\n \t\ndog\n") << QStringList{"cat", "dog"} << 4 << 0;
    // After trimming, the lines are dog, cat, dog, dog, cat. The first dog and the first cat are
    // kept and the other three count as repeats.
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
    // The second "cat" follows a byte order mark in mid-file. Once the mark is dropped it matches
    // the first "cat", so there is one repeat.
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
    // The file is named after the data tag, so each row reads its own file.
    const QString path = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(filetest::writeFile(path, bytes));

    // Reading with no progress callback shows that the callback is optional.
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

    // Writes a fixture and returns its path, or an empty path if writing failed. The test function
    // rejects an empty path, so a fixture that could not be written fails its row instead of
    // silently testing something else.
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
    // Paths that need no fixture: a name never created, the temporary folder itself and a
    // character device.
    QTest::addRow("missing") << m_dir.filePath("none.txt") << Problem::Missing;
    QTest::addRow("folder") << m_dir.path() << Problem::Folder;
    QTest::addRow("device") << QStringLiteral("/dev/null") << Problem::NotRegular;
    // Opens as a regular file of size 0, and reading it fails with an input/output error,
    // also for root.
    QTest::addRow("read error") << QStringLiteral("/proc/self/mem") << Problem::Unreadable;

    const QString huge = m_dir.filePath("huge.txt");
    QFile file(huge);
    // Resizing without writing makes a sparse file one byte over the reader's ceiling, so the row
    // needs almost no disk space. The row is added only if the file system allows the resize.
    if (file.open(QIODevice::WriteOnly) && file.resize(regularfile::kMaxBytes + 1)) // sparse
        QTest::addRow("too large") << huge << Problem::TooLarge;
}

void TestWordImport::filesThatAreNotTaken()
{
    QFETCH(QString, path);
    QFETCH(Problem, problem);
    QVERIFY(!path.isEmpty());
    // A readable file comes first in the list, so the test shows that a later refusal throws away
    // words that were already read.
    QVERIFY(filetest::writeFile(m_dir.filePath("good.txt"), "cat\ndog\n"));

    const std::optional<ImportedWords> read = readWordFiles({m_dir.filePath("good.txt"), path});
    QVERIFY(read);
    QCOMPARE(read->problem, problem);
    // problemPath names the file that was refused, not the good file before it.
    QCOMPARE(read->problemPath, path); // the refused one is named, not the good one
    QVERIFY(read->words.isEmpty());
    // Every Problem value used here has some text for the user.
    QVERIFY(!problemText(problem).isEmpty());
}

void TestWordImport::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<Encoding>("encoding");

    // The four words cover ASCII, a Latin-1 letter, a character beyond Latin-1 and one outside the
    // Basic Multilingual Plane, which takes a surrogate pair in UTF-16 and four bytes in UTF-8.
    const QString text = QStringLiteral("cat\r\nna\u00EFve\r\n\u20ACuro\r\n\U0001D4B3\r\n");
    const QStringList words{"cat", QStringLiteral("na\u00EFve"), QStringLiteral("\u20ACuro"),
                            QStringLiteral("\U0001D4B3")};
    QTest::addRow("UTF-16 LE with a byte order mark")
        << encoded(text, QStringConverter::Utf16LE) << words << Encoding::Utf16LE;
    QTest::addRow("UTF-16 BE with a byte order mark")
        << encoded(text, QStringConverter::Utf16BE) << words << Encoding::Utf16BE;
    QTest::addRow("UTF-8 with a byte order mark")
        << encoded(text, QStringConverter::Utf8) << words << Encoding::Utf8;
    QTest::addRow("UTF-8 without") << text.toUtf8() << words << Encoding::Utf8;
    // Windows-1252 has the euro sign where Latin-1 has a control character.
    QTest::addRow("8-bit text") << QByteArray("cat\r\nna\xEFve\r\n\x80uro\r\n") << words.mid(0, 3)
                                << Encoding::Windows1252;
}

void TestWordImport::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    const QString path = m_dir.filePath(QStringLiteral("encoded.txt"));
    QVERIFY(filetest::writeFile(path, bytes));

    const std::optional<ImportedWords> read = readWordFiles({path});
    QVERIFY(read);
    QCOMPARE(read->problem, Problem::None);
    QTEST(read->words.toStringList(), "words");
    // read->encodings holds one entry per file read, so a single file gives a list of one.
    QCOMPARE(read->encodings, QList<Encoding>{encoding});
    // Whatever encoding the file used, the stored form must be valid UTF-8.
    QVERIFY(read->words.serialize().isValidUtf8()); // stored as UTF-8, whatever was read
}

void TestWordImport::latin1ListKeepsItsAccents()
{
    // Eleven words, three of which differ only in a letter beyond ASCII: none may be lost, and
    // none may hold a replacement character.
    const QString path = m_dir.filePath(QStringLiteral("latin.txt"));
    QVERIFY(filetest::writeFile(path, QByteArray("caf\xE9\r\ncaf\xE8\r\ncaf\xEA\r\np\xEA"
                                                 "che\r\np\xE8"
                                                 "che\r\nna\xEFve\r\nd\xE9j\xE0\r\n\xE9t\xE9\r\n"
                                                 "\xFC"
                                                 "ber\r\nfa\xE7"
                                                 "ade\r\nse\xF1or\r\n")));
    const std::optional<ImportedWords> read = readWordFiles({path});
    QVERIFY(read);
    QCOMPARE(read->problem, Problem::None);
    QCOMPARE(read->words.toStringList(),
             (QStringList{QStringLiteral("caf\u00E8"), QStringLiteral("caf\u00E9"),
                          QStringLiteral("caf\u00EA"), QStringLiteral("d\u00E9j\u00E0"),
                          QStringLiteral("fa\u00E7ade"), QStringLiteral("na\u00EFve"),
                          QStringLiteral("p\u00E8che"), QStringLiteral("p\u00EAche"),
                          QStringLiteral("se\u00F1or"), QStringLiteral("\u00E9t\u00E9"),
                          QStringLiteral("\u00FCber")}));
    QCOMPARE(read->repeats, 0);
    QVERIFY(!read->words.serialize().contains("\xEF\xBF\xBD"));

    // Merging into an empty store adds all eleven words, which gives the count of 11 in the
    // summary.
    const std::optional<MergedList> merged = mergeImported(WordStore(), read->words, Mode::Add);
    QVERIFY(merged);
    QCOMPARE(importSummary({"latin.txt"}, Mode::Add, *read, *merged),
             QStringLiteral("Added 11 words from latin.txt (read as Latin-1 (Windows-1252))."));
}

void TestWordImport::notText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The columns are the line where the reader should stop, or -1 to accept any line, and the
    // exact reason text, or an empty string to check only its prefix.
    QTest::addColumn<int>("line"); // where the file stops being text; -1: anywhere
    QTest::addColumn<QString>("reason");

    QFile program(QCoreApplication::applicationFilePath());
    QVERIFY(program.open(QIODevice::ReadOnly));
    // Reads this test's own executable as a file that is surely not a word list.
    QTest::addRow("a program") << program.readAll() << -1 << QString();
    QByteArray noise(4096, Qt::Uninitialized);
    QRandomGenerator rng(5);
    for (char &c : noise)
        c = char(1 + rng.bounded(255)); // no NUL byte at all
    QTest::addRow("random bytes without a NUL") << noise << -1 << QString();

    QTest::addRow("a control character")
        << QByteArray("cat\r\ndog\r\n\x1B[0mcow\r\n") << 3
        << "it is not a text file of words (line 3 holds the character U+001B, which no word "
           "list holds)";
    QTest::addRow("a NUL byte") << QByteArray("cat\ndog\0\n", 9) << 2 << QString();
    QTest::addRow("a byte that Windows-1252 leaves undefined")
        << QByteArray("caf\xE9\n\x81\n") << 2 << QString();
    QTest::addRow("a replacement character from an earlier conversion")
        << QByteArray("cat\ncaf\xEF\xBF\xBD\n") << 2 << QString();
    QTest::addRow("UTF-16 with a lone surrogate")
        << QByteArray("\xFF\xFE"
                      "a\0\n\0\x00\xD8"
                      "b\0",
                      10)
        << 2 << "it is not a text file of words (it is marked as UTF-16, but line 2 is not UTF-16)";
    QTest::addRow("UTF-16 with an odd byte at the end")
        << QByteArray("\xFE\xFF\0a\0\n\0", 7) << 2 << QString();
    QTest::addRow("UTF-32, read as UTF-16 for its mark")
        << QByteArray("\xFF\xFE\0\0a\0\0\0", 8) << 1 << QString();
}

void TestWordImport::notText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("junk.bin"));
    QVERIFY(filetest::writeFile(path, bytes));

    const std::optional<ImportedWords> read = readWordFiles({path});
    QVERIFY(read);
    QCOMPARE(read->problem, Problem::NotText);
    QCOMPARE(read->problemPath, path);
    QVERIFY(read->words.isEmpty());
    // The line is only checked where the row gives one. For a program or random bytes, any line
    // may be the first bad one.
    if (line >= 0)
        QCOMPARE(read->flaw.line, line);
    // Every detailed reason starts with the general text for NotText.
    QVERIFY(problemText(*read).startsWith(problemText(Problem::NotText)));
    if (!reason.isEmpty())
        QCOMPARE(problemText(*read), reason);
}

void TestWordImport::largeFilesMatchTheModel_data()
{
    QTest::addColumn<QStringList>("lines");

    // Short rows are sorted by their places alone, longer ones with a key beside each, and a
    // list already in order is taken as it is: each way must give Add Word's order.
    QStringList repeated = madeUpWords(20000, 1, 3, 1);
    repeated += repeated.mid(0, 5000);
    QTest::addRow("short words, shuffled, with repeats") << repeated;
    QTest::addRow("long words, shuffled") << madeUpWords(20000, 5, 14, 2);
    QStringList sorted = madeUpWords(20000, 5, 14, 3);
    // Removing repeats and sorting first gives the row whose input is already in Add Word's order.
    sorted.removeDuplicates();
    wordstore::sortWords(sorted);
    QTest::addRow("words already in order") << sorted;
}

void TestWordImport::largeFilesMatchTheModel()
{
    QFETCH(QStringList, lines);
    const QString text = lines.join(QLatin1Char('\n'));
    const QString path = m_dir.filePath(QStringLiteral("large.txt"));
    QVERIFY(filetest::writeFile(path, text.toUtf8()));

    const std::optional<ImportedWords> read = readWordFiles({path});
    QVERIFY(read);
    const QStringList words = modelWords(text);
    QCOMPARE(read->words.toStringList(), words);
    // None of the made-up words is empty or blank, so every line that is not kept is counted as a
    // repeat.
    QCOMPARE(read->repeats, lines.size() - words.size());
    QVERIFY(read->words.isSorted());

    // Merged into a list that is not in order (the first edit sorts it), with words of its own.
    QStringList list = madeUpWords(3000, 2, 8, 4);
    list += words.mid(0, 500);
    const std::optional<MergedList> merged = mergeImported(list, read->words, Mode::Add);
    QVERIFY(merged);
    QStringList expected = list;
    // The expected merge keeps each word of the list, repeats included, adds only imported words
    // not already there and then sorts the whole. list.contains makes this quadratic, but it is
    // independent of the importer.
    for (const QString &word : words) {
        if (!list.contains(word))
            expected << word;
    }
    wordstore::sortWords(expected);
    QCOMPARE(merged->words.toStringList(), expected);
    // added counts only words new to the list, so it equals the growth of the list.
    QCOMPARE(merged->added, expected.size() - list.size());
}

void TestWordImport::memoryStaysNearTheFileSize_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // 32 MB of one-letter lines: what took 22 times its size before it was taken in place.
    QByteArray letters(32 * 1000 * 1000, '\n');
    // Letters go at even positions, with a line end after each one: "a\nb\n…z\na\n…". The
    // 32,000,000 bytes make 16,000,000 lines that cycle through 26 words.
    for (qsizetype i = 0; i < letters.size(); i += 2)
        letters[i] = char('a' + (i / 2) % 26);
    QTest::addRow("one-letter lines") << letters;
    // 32 MB of distinct words of 4 to 12 letters: what took 7 times its size.
    QByteArray words(32 * 1000 * 1000, Qt::Uninitialized);
    QRandomGenerator rng(9);
    for (qsizetype i = 0; i < words.size();) {
        // Each word is 4 + bounded(9) letters, that is 4 to 12, and a line end follows it.
        // Clamping to the last byte keeps every write inside the buffer and ends the data with a
        // line end. For example, at i = 0 with a draw of 3, letters fill 0 to 6 and byte 7 is
        // '\n'.
        const qsizetype end = std::min(words.size() - 1, i + 4 + rng.bounded(9));
        for (; i < end; ++i)
            words[i] = char('a' + rng.bounded(26));
        words[i++] = '\n';
    }
    QTest::addRow("distinct words") << words;
}

void TestWordImport::memoryStaysNearTheFileSize()
{
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the process reserves far more address space than these caps allow, so
    // the child could not even start its work.
    QSKIP("AddressSanitizer reserves far more address space than any limit here");
#endif
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("big.txt"));
    QVERIFY(filetest::writeFile(path, bytes));
    const qint64 file = bytes.size();
    // The list as it is stored at most: the file's bytes and four bytes a line.
    const qint64 list = file + 4 * bytes.count('\n');
    // Frees this process's copy. The child reads the file from disk and does not inherit this
    // buffer.
    bytes.clear();

    // The address space allowed beyond what the child has when it starts: three times the file
    // and the list, and room for the rest of a program. Reading and merging must fit.
    const ChildResult fits = runImportChild(path, 3 * file + list + 32 * 1024 * 1024, "start");
    QVERIFY(fits.ran);
    QCOMPARE(fits.values.value("read"), qint64(Problem::None));
    QCOMPARE(fits.values.value("merge"), qint64(Problem::None));
    QVERIFY(fits.values.value("words") > 0);
    // VmHWM is in KiB, so the rise over the starting peak is multiplied by 1024 to give bytes. It
    // is compared with the list size that the child measured, not with this process's estimate.
    const qint64 peak = (fits.values.value("peak") - fits.values.value("base")) * 1024;
    QVERIFY2(peak <= 3 * file + fits.values.value("list"),
             qPrintable(QStringLiteral("peak %1 MB for a file of %2 MB and a list of %3 MB")
                            .arg(peak >> 20)
                            .arg(file >> 20)
                            .arg(fits.values.value("list") >> 20)));

    // With less than the file's size to spare, the import is refused before it begins.
    const ChildResult refused = runImportChild(path, file / 2, "start");
    QVERIFY(refused.ran);
    QCOMPARE(refused.values.value("read"), qint64(Problem::OutOfMemory));
    QCOMPARE(refused.values.value("words"), 0);
}

void TestWordImport::memoryThatRunsOutIsARefusal_data()
{
    QTest::addColumn<QString>("when");
    QTest::addRow("while reading") << "read";
    QTest::addRow("while merging") << "merge";
}

void TestWordImport::memoryThatRunsOutIsARefusal()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves far more address space than any limit here");
#endif
    QFETCH(QString, when);
    // Enough words that reading and merging report progress before their large steps.
    const QString path = m_dir.filePath(QStringLiteral("midway.txt"));
    // 300000 words give the reader and the merge enough work to report progress before their
    // larger allocations.
    QVERIFY(filetest::writeFile(path, madeUpWords(300000, 4, 12, 11).join('\n').toUtf8()));

    // No room at all from the first progress report on: whatever allocates next fails.
    const ChildResult result = runImportChild(path, 0, qPrintable(when));
    QVERIFY(result.ran); // ended normally, not in std::bad_alloc
    if (when == QLatin1String("read")) {
        QCOMPARE(result.values.value("read"), qint64(Problem::OutOfMemory));
        QCOMPARE(result.values.value("words"), 0);
    } else {
        QCOMPARE(result.values.value("read"), qint64(Problem::None));
        QCOMPARE(result.values.value("merge"), qint64(Problem::OutOfMemory));
        QCOMPARE(result.values.value("merged"), 0);
    }
}

void TestWordImport::severalFilesAreOneSet()
{
    const QString a = m_dir.filePath("a.txt");
    const QString b = m_dir.filePath("b.txt");
    // a.txt holds cat, dog, an empty line and cat again. b.txt has a byte order mark, CRLF line
    // ends and repeats dog from a.txt.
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

    // The base list repeats "cat" and holds "Emu" with a capital. Case is kept, so an imported
    // "emu" counts as a new word beside "Emu".
    const QStringList list{"bee", "cat", "cat", "Emu"};
    // Four imported words are new (ant, dog, emu, fox) and one (cat) is already in the list. The
    // list's own second "cat" survives.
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
    // Replace discards the old list, so every imported word counts as added and none as already in
    // it.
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
    // The first call returns true (size 1 < 2) and the second returns false. Exactly two recorded
    // calls therefore show that the reader stops at the first refusal.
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
    // manyLines makes distinct words, so none is lost as a repeat.
    QCOMPARE(read->words.size(), 300000);
    QVERIFY(seen.size() > 2);
    // Progress must never go backwards and must stay within 0 to 1.
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QVERIFY(seen.front() >= 0.0 && seen.back() <= 1.0);

    // A merge whose callback refuses at once gives no result at all, not a partial list.
    QVERIFY(!mergeImported(WordStore({"a"}), read->words, Mode::Add, [](double) { return false; }));
}

void TestWordImport::listNeverOutgrowsWhatIsReadBack()
{
    // Each file is under the reader's ceiling; what they make together may not be.
    const QString a = m_dir.filePath("a.txt");
    const QString b = m_dir.filePath("b.txt");
    QVERIFY(filetest::writeFile(a, "cat\ndog\n"));
    QVERIFY(filetest::writeFile(b, "emu\nfox\n"));
    // The third argument is a byte ceiling for the list built from both files. The thresholds
    // match four three-letter words with a line end each: 16 bytes fit and 15 do not. The refusal
    // names b.txt, the file that crossed the ceiling.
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
        QCOMPARE(merged->tooLarge(), c.tooLarge);
        // A merge that is too large still returns a result, but with no words, so nothing
        // oversized can be saved.
        QCOMPARE(merged->words.isEmpty(), c.tooLarge);
    }
}

void TestWordImport::progressOfManyFilesOnlyGrows()
{
    QStringList paths;
    // Twenty files of the same 20000 lines: after the first file, every line repeats a word, but
    // each file must still add progress reports.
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
    // Progress runs over the whole set of files, so it must not restart at zero for each new file.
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

    // The columns are the file names, the mode, the number of words in the final list, the numbers
    // added and already in the list, and the repeated and empty lines skipped. The counts are fed
    // in directly, so nothing is read from disk.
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
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred << QStringLiteral("list%1.txt").arg(i);
    // Only the first three names are shown and the rest are counted: 100 - 3 gives "97 more".
    QTest::addRow("a hundred files, three named")
        << hundred << Mode::Add << 0 << 5 << 0 << 0 << 0
        << "Added 5 words from list0.txt, list1.txt, list2.txt and 97 more.";
    // The 84-character name is cut to 29 a's, an ellipsis, 25 b's and ".txt", 59 characters in
    // all. The extension is kept whole.
    QTest::addRow("a long name shortened in its middle")
        << QStringList{QString(40, QLatin1Char('a')) + QString(40, QLatin1Char('b')) + ".txt"}
        << Mode::Add << 0 << 1 << 0 << 0 << 0
        << "Added 1 word from " + QString(29, QLatin1Char('a')) + QChar(0x2026) +
               QString(25, QLatin1Char('b')) + ".txt.";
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
    // QStringList(n, s) makes n copies of "w". Only the size of the store matters here, since the
    // replace text reports it ("holds the 2 words").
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
    // A selection is exported in the order its indices give (2, then 0), not in the list's order.
    // An empty selection gives no bytes at all.
    QCOMPARE(exportBytes(WordSelection(list, {2, 0})), QByteArray("caf\xC3\xA9\nant\n"));
    QCOMPARE(exportBytes(WordSelection()), QByteArray());

    const WordStore plain({"ant", "bee"});
    // The "out" folder does not exist yet, so exportWords has to create it.
    const QString path = m_dir.filePath("out/words.txt");
    QVERIFY(exportWords(path, plain));
    QCOMPARE(filetest::readAll(path), QByteArray("ant\nbee\n"));

    // A failed write leaves the previous file whole.
    {
        // The limit lives only in this block, so the read that follows and the write onto the
        // folder run without it. Twelve bytes for cat, dog and emu exceed the four allowed, so the
        // write must fail.
        const filetest::FileSizeLimit limit(4);
        QVERIFY(limit.active());
        QVERIFY(!exportWords(path, WordStore({"cat", "dog", "emu"})));
    }
    QCOMPARE(filetest::readAll(path), QByteArray("ant\nbee\n"));
    QVERIFY(!exportWords(m_dir.path(), plain)); // a folder is never written over
}

int main(int argc, char *argv[])
{
    // The child's arguments are checked before any QCoreApplication exists, so importChild runs
    // without one and with nothing from QTest.
    if (argc == 5 && qstrcmp(argv[1], "--import-child") == 0)
        return importChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong(),
                           QString::fromLatin1(argv[4]));
    QCoreApplication app(argc, argv);
    TestWordImport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_word_import.moc"

// The pieces under the definitions: the bounded binary search over a sorted file of lines
// (checked against a plain scan of the same lines, and on files that break its assumptions),
// and the parsers of WordNet's index and data lines and glosses.
#include "core/line_file.h"
#include "core/wordnet_records.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <sys/stat.h>

using namespace wordnet;

namespace {

// True only if the file opened and every byte was written. Truncate matters because tests reuse a
// name, such as "long" in a loop, and a shorter write must not leave old bytes behind.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Builds keys of 1 to maxLength characters from a nine-character alphabet, so random draws often
// repeat, match present keys or form their prefixes. bounded(12) gives 0 to 11, so lengths run
// from 1 to 12.
QByteArray randomKey(QRandomGenerator &rng, int maxLength)
{
    // sizeof counts the closing null, so the minus one below keeps it out of keys: bounded(9)
    // picks an index from 0 to 8.
    static const char letters[] = "abz_-.'09";
    QByteArray key;
    const int length = 1 + int(rng.bounded(maxLength));
    for (int i = 0; i < length; ++i)
        key += letters[rng.bounded(int(sizeof letters) - 1)];
    return key;
}

} // namespace

// Lets std::optional<QByteArray> serve as a data-table column in lineAt_data and be read back with
// QFETCH.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestWordNetFiles : public QObject
{
    Q_OBJECT

private slots:
    // Every test writes into m_dir, so without a valid folder every later path would be
    // meaningless.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void binarySearchFindsWhatAScanFinds_data();
    void binarySearchFindsWhatAScanFinds();
    void linesOutOfOrderNeverGiveAWrongLine();
    void overlongLinesAreNotFound();
    void lineAt_data();
    void lineAt();
    void onlyRegularFilesOpen();
    void indexLines_data();
    void indexLines();
    void dataLines_data();
    void dataLines();
    void glosses_data();
    void glosses();
    void exceptionLines();

private:
    // All tests share one folder, so names are unique per test unless writeFile's truncation is
    // relied on.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestWordNetFiles::binarySearchFindsWhatAScanFinds_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("maxLineLength");
    QTest::addColumn<bool>("finalNewline");
    // One line, a few, many short ones, and lines close to the longest allowed (the window
    // that ends the halving is then a few lines wide).
    QTest::addRow("one line") << 1 << 40 << true;
    // Checks that the last line is found without a line end after it.
    QTest::addRow("three lines, no final line end") << 3 << 40 << false;
    QTest::addRow("2000 short lines") << 2000 << 30 << true;
    // The lines run up to 249 bytes against a limit of 256, so only a few lines fit in each window
    // the search reads.
    QTest::addRow("300 lines near the limit") << 300 << 250 << true;
    QTest::addRow("5000 lines, no final line end") << 5000 << 60 << false;
}

void TestWordNetFiles::binarySearchFindsWhatAScanFinds()
{
    QFETCH(int, lineCount);
    QFETCH(int, maxLineLength);
    QFETCH(bool, finalNewline);
    // Generated lines stay under maxLineLength, which is at most 250, so every line fits within
    // this limit.
    const qsizetype limit = 256;
    // The seed comes from the row's numbers, so each row is reproducible: "one line" seeds 1 * 31
    // + 40 = 71.
    QRandomGenerator rng(quint32(lineCount * 31 + maxLineLength));

    // Sorted distinct keys in byte order, each with a tail; a licence header first.
    QList<QByteArray> keys;
    // Duplicates are skipped until lineCount distinct keys exist, because each key must map to
    // exactly one line.
    while (keys.size() < lineCount) {
        const QByteArray key = randomKey(rng, 12);
        if (!keys.contains(key))
            keys << key;
    }
    // Sorts in byte order, the order the file is expected to be searched in: ' (0x27) comes first
    // among the key characters and z comes last.
    std::sort(keys.begin(), keys.end());
    // Both header lines begin with a blank, and a blank (0x20) sorts below every key character.
    // Their first field is therefore empty and they come before any key.
    QByteArray bytes = "  1 a header line that sorts first  \n  2 another\n";
    QHash<QByteArray, QByteArray> lineOf;
    for (const QByteArray &key : keys) {
        QByteArray line = key + ' ';
        // Keeps each line under maxLineLength. With a limit of 30 and a 12-byte key, bounded(17)
        // gives 0 to 16 x's, so the line is at most 12 + 1 + 16 = 29 bytes.
        const int tail = int(rng.bounded(maxLineLength - key.size() - 1));
        line += QByteArray(tail, 'x');
        // Stored without the line end, the form findByKey is expected to return.
        lineOf.insert(key, line);
        bytes += line + '\n';
    }
    // Drops only the last '\n', so the final key's line ends at the end of the file.
    if (!finalNewline)
        bytes.chop(1);
    QVERIFY(writeFile(path("sorted"), bytes));
    const std::unique_ptr<LineFile> file = LineFile::open(path("sorted"));
    QVERIFY(file);

    // Each present key must give exactly its own line.
    for (const QByteArray &key : keys)
        QCOMPARE(file->findByKey(key, limit), std::optional<QByteArray>(lineOf.value(key)));
    // Keys between, before and after the present ones, and prefixes of present keys.
    for (int i = 0; i < 500; ++i) {
        const QByteArray key = randomKey(rng, 12);
        const std::optional<QByteArray> expected =
            lineOf.contains(key) ? std::optional<QByteArray>(lineOf.value(key)) : std::nullopt;
        QCOMPARE(file->findByKey(key, limit), expected);
    }
    // (Not the empty key: the header lines have an empty first field.)
    for (const QByteArray &key :
         {QByteArray("!"), QByteArray("~~~"), keys.first() + '!', keys.last() + "z"}) {
        const std::optional<QByteArray> expected =
            lineOf.contains(key) ? std::optional<QByteArray>(lineOf.value(key)) : std::nullopt;
        QCOMPARE(file->findByKey(key, limit), expected);
    }
}

void TestWordNetFiles::linesOutOfOrderNeverGiveAWrongLine()
{
    // Shuffled lines may hide a key, but whatever is found has that key, and every search ends
    // quickly (a search that looped would time the test out).
    QRandomGenerator rng(7);
    // The number suffix keeps lines distinct even when keys repeat, so a returned line only has to
    // start with the searched key and a blank.
    QList<QByteArray> lines;
    for (int i = 0; i < 3000; ++i)
        lines << randomKey(rng, 10) + " tail " + QByteArray::number(i);
    std::shuffle(lines.begin(), lines.end(), rng);
    QVERIFY(writeFile(path("shuffled"), lines.join('\n') + '\n'));
    const std::unique_ptr<LineFile> file = LineFile::open(path("shuffled"));
    QVERIFY(file);
    int found = 0;
    for (const QByteArray &line : lines) {
        // Keys contain no blanks, so the text before the first blank is the whole key.
        const QByteArray key = line.first(line.indexOf(' '));
        // Lines are at most 10 + 6 + 4 = 20 bytes, well within 64.
        const std::optional<QByteArray> result = file->findByKey(key, 64);
        if (result) {
            QVERIFY2(result->startsWith(key + ' '), result->constData());
            ++found;
        }
    }
    QVERIFY(found > 0); // the search really ran over the lines
}

void TestWordNetFiles::overlongLinesAreNotFound()
{
    // A line without end in the middle of the file, one at its end, and a file that is one
    // single line: the search gives up at the limit instead of reading on.
    const QByteArray huge(200000, 'q');
    // A false findable means the search must return nothing. A true one allows either outcome, and
    // only a returned line is checked.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QByteArray key;
        bool findable;
    } cases[] = {
        {"huge line in the middle", "apple 1\n" + huge + "\nzebra 2\n", "apple", true},
        {"key behind the huge line", "apple 1\n" + huge + "\nzebra 2\n", "zebra", false},
        {"huge last line", "apple 1\nbanana 2\n" + huge, "banana", true},
        {"one huge line", huge, "qqq", false},
    };
    // Each case rewrites the same file "long", relying on writeFile's truncation.
    for (const auto &c : cases) {
        QVERIFY(writeFile(path("long"), c.bytes));
        const std::unique_ptr<LineFile> file = LineFile::open(path("long"));
        QVERIFY(file);
        const std::optional<QByteArray> line = file->findByKey(c.key, 4096);
        // A key before the huge line may or may not be reached; never a wrong or huge line.
        if (line)
            QVERIFY2(line->startsWith(c.key + ' ') && line->size() < 100, c.name);
        // "zebra" sits behind the 200000-byte line, and the single-line file has no blank, so
        // neither key may be found.
        if (!c.findable)
            QVERIFY2(!line, c.name);
    }
}

void TestWordNetFiles::lineAt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<std::optional<QByteArray>>("expected");
    // "first line\n" is 11 bytes, so offset 11 starts "second". "second\n" is 7 bytes, so offset
    // 18 starts the last line.
    const QByteArray three = "first line\nsecond\nlast, no end";
    QTest::addRow("first") << three << qint64(0) << std::optional<QByteArray>("first line");
    QTest::addRow("middle") << three << qint64(11) << std::optional<QByteArray>("second");
    QTest::addRow("last without line end")
        << three << qint64(18) << std::optional<QByteArray>("last, no end");
    // Offset 14 is the 'o' of "second", so the text from there to the line end is returned.
    QTest::addRow("from inside a line") << three << qint64(14) << std::optional<QByteArray>("ond");
    // Offset 2 is the second '\n', which yields an empty line rather than no line.
    QTest::addRow("empty line") << QByteArray("a\n\nb\n") << qint64(2)
                                << std::optional<QByteArray>("");
    // An offset equal to the file size gives no line, unlike the empty line above.
    QTest::addRow("at the end") << three << qint64(three.size()) << std::optional<QByteArray>();
    QTest::addRow("beyond the end") << three << qint64(99999999) << std::optional<QByteArray>();
    QTest::addRow("negative") << three << qint64(-1) << std::optional<QByteArray>();
    QTest::addRow("longer than the limit") << QByteArray(5000, 'x') + '\n'
                                           << qint64(0) << std::optional<QByteArray>();
    // A line of exactly 4096 bytes is still returned, so the line end does not count against the
    // limit of 4096 used in lineAt.
    QTest::addRow("exactly the limit")
        << QByteArray(4096, 'x') + '\n'
        << qint64(0) << std::optional<QByteArray>(QByteArray(4096, 'x'));
}

void TestWordNetFiles::lineAt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    QFETCH(std::optional<QByteArray>, expected);
    QVERIFY(writeFile(path("lines"), bytes));
    const std::unique_ptr<LineFile> file = LineFile::open(path("lines"));
    QVERIFY(file);
    QCOMPARE(file->lineAt(offset, 4096), expected);
}

void TestWordNetFiles::onlyRegularFilesOpen()
{
    QVERIFY(!LineFile::open(path("no such file")));
    QVERIFY(!LineFile::open(QString()));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!LineFile::open(path("folder")));
    // A named pipe would block a plain open until a writer comes.
    QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    // If the open blocked on the pipe, this bound of 5 seconds would fail the test instead of
    // letting it hang.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!LineFile::open(path("fifo")));
    QVERIFY(timer.elapsed() < 5000);
    // A character device with endless content must be refused like the folder and the pipe.
    QVERIFY(!LineFile::open(QStringLiteral("/dev/zero")));
    // An empty regular file opens, but both lookups give nothing.
    QVERIFY(writeFile(path("empty"), {}));
    const std::unique_ptr<LineFile> empty = LineFile::open(path("empty"));
    QVERIFY(empty);
    QCOMPARE(empty->findByKey("a", 100), std::nullopt);
    QCOMPARE(empty->lineAt(0, 100), std::nullopt);
}

void TestWordNetFiles::indexLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<qint64>>("offsets"); // empty: the line is refused
    const QList<qint64> none;
    QTest::addRow("WordNet's own") << QByteArray("retain n 4 4 @ ~ $ + 4 3 02701628 02410193 "
                                                 "02283342 00610010  ")
                                   << QList<qint64>{2701628, 2410193, 2283342, 610010};
    // The fields are lemma, part of speech, synset count, pointer count, the pointer symbols,
    // sense count, tagged-sense count, then the offsets. With a pointer count of 0 there are no
    // symbols, and "00000144" becomes 144.
    QTest::addRow("no pointers") << QByteArray("za n 1 0 1 0 00000144") << QList<qint64>{144};
    // The synset count is 3 but the sense count after the pointers is 2, and exactly two offsets
    // are read.
    QTest::addRow("offsets counted by the second count")
        << QByteArray("x n 3 0 2 0 00000001 00000002") << QList<qint64>{1, 2};
    // The line is marked v while the call asks for nouns.
    QTest::addRow("other part of speech") << QByteArray("x v 1 0 1 0 00000001") << none;
    QTest::addRow("fewer offsets than counted") << QByteArray("x n 3 0 3 0 00000001") << none;
    QTest::addRow("pointer count beyond the line") << QByteArray("x n 1 99999 1 0 1") << none;
    QTest::addRow("offset not a number") << QByteArray("x n 1 0 1 0 0000001a") << none;
    // Twelve digits are refused even though every character is a digit.
    QTest::addRow("offset too long") << QByteArray("x n 1 0 1 0 123456789012") << none;
    QTest::addRow("negative count") << QByteArray("x n 1 0 -1 0") << none;
    // The empty field between the two blanks makes the line invalid.
    QTest::addRow("double space") << QByteArray("x n  1 0 1 0 00000001") << none;
    QTest::addRow("lemma only") << QByteArray("x") << none;
    QTest::addRow("empty") << QByteArray() << none;
}

void TestWordNetFiles::indexLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QList<qint64>, offsets);
    // The tagged part of speech is always Noun here, which is what refuses the "other part of
    // speech" row.
    const std::optional<IndexRecord> record = parseIndexLine(line, PartOfSpeech::Noun);
    if (offsets.isEmpty()) {
        QVERIFY(!record);
        return;
    }
    QVERIFY(record);
    QCOMPARE(record->synsetOffsets, offsets);
    // The lemma must be the text before the first blank.
    QCOMPARE(record->lemma, line.first(line.indexOf(' ')));
}

void TestWordNetFiles::dataLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("definition"); // "-": the line is refused
    QTest::addColumn<QByteArrayList>("words");
    // Parts of speech travel as ints in the data table and are cast back in dataLines.
    const int noun = int(PartOfSpeech::Noun), verb = int(PartOfSpeech::Verb),
              adjective = int(PartOfSpeech::Adjective);
    // The trailing blanks after the gloss are expected to be trimmed from the definition.
    QTest::addRow("noun with pointers")
        << QByteArray("00001740 03 n 01 entity 0 003 ~ 00001930 n 0000 ~ 00002137 n 0000 ~ "
                      "04424418 n 0000 | that which is perceived  ")
        << qint64(1740) << noun << "that which is perceived" << QByteArrayList{"entity"};
    // After the pointer count 000, the verb's frame list starts with the count 02, and each frame
    // is "+ frame word".
    QTest::addRow("verb with frames")
        << QByteArray("00000375 05 v 02 run 0 scat 1 000 02 + 08 00 + 11 01 | move fast")
        << qint64(375) << verb << "move fast" << QByteArrayList{"run", "scat"};
    // An "s" synset is accepted when adjectives are asked for, and the "(ip)" marker is stripped
    // from "galore".
    QTest::addRow("satellite with a marker")
        << QByteArray("00014358 00 s 02 abounding 0 galore(ip) 0 000 | existing in abundance")
        << qint64(14358) << adjective << "existing in abundance"
        << QByteArrayList{"abounding", "galore"};
    // The word count is hexadecimal: "0a" means ten words, a to j.
    QTest::addRow("hex word count")
        << QByteArray("00000001 00 n 0a a 0 b 0 c 0 d 0 e 0 f 0 g 0 h 0 i 0 j 0 000 | ten")
        << qint64(1) << noun << "ten"
        << QByteArrayList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    // A definition of "-" marks rows where the line must be refused.
    const QString refused = QStringLiteral("-");
    QTest::addRow("own offset differs") << QByteArray("00000002 00 n 01 a 0 000 | x") << qint64(1)
                                        << noun << refused << QByteArrayList();
    QTest::addRow("synset of another part of speech")
        << QByteArray("00000001 00 v 01 a 0 000 00 | x") << qint64(1) << noun << refused
        << QByteArrayList();
    // The same line, with "00" frames added, would be read as a verb. Without them it is refused.
    QTest::addRow("verb without its frames") << QByteArray("00000001 00 v 01 a 0 000 | x")
                                             << qint64(1) << verb << refused << QByteArrayList();
    QTest::addRow("more words counted than given")
        << QByteArray("00000001 00 n 05 a 0 000 | x") << qint64(1) << noun << refused
        << QByteArrayList();
    QTest::addRow("more pointers counted than given")
        << QByteArray("00000001 00 n 01 a 0 900 @ 1 n 0000 | x") << qint64(1) << noun << refused
        << QByteArrayList();
    QTest::addRow("no gloss bar") << QByteArray("00000001 00 n 01 a 0 000 x") << qint64(1) << noun
                                  << refused << QByteArrayList();
    QTest::addRow("cut short") << QByteArray("00000001 00 n 01 a") << qint64(1) << noun << refused
                               << QByteArrayList();
    QTest::addRow("empty") << QByteArray() << qint64(0) << noun << refused << QByteArrayList();
}

void TestWordNetFiles::dataLines()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, offset);
    QFETCH(int, pos);
    QFETCH(QString, definition);
    QFETCH(QByteArrayList, words);
    const std::optional<SynsetRecord> record = parseDataLine(line, offset, PartOfSpeech(pos));
    // Only the definition and the words are compared for accepted lines.
    if (definition == QLatin1String("-")) {
        QVERIFY(!record);
        return;
    }
    QVERIFY(record);
    QCOMPARE(record->definition, definition);
    QCOMPARE(record->words, words);
}

void TestWordNetFiles::glosses_data()
{
    QTest::addColumn<QString>("gloss");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QStringList>("examples");
    QTest::addRow("definition only") << "a lawyer"
                                     << "a lawyer" << QStringList();
    // A definition keeps its semicolons. Only a quoted segment starts the examples.
    QTest::addRow("definitions parted by semicolons") << "keep; retain; hold"
                                                      << "keep; retain; hold" << QStringList();
    QTest::addRow("examples")
        << R"(hold back within; "This soil retains water"; "the dam retains the water")"
        << "hold back within"
        << QStringList{R"("This soil retains water")", R"("the dam retains the water")"};
    QTest::addRow("examples only")
        << R"("the engine runs"; "she runs the shop")"
        << "" << QStringList{R"("the engine runs")", R"("she runs the shop")"};
    QTest::addRow("attribution stays with its example")
        << R"(the flow of water; "a tide in the affairs of men" -Shakespeare)"
        << "the flow of water" << QStringList{R"("a tide in the affairs of men" -Shakespeare)"};
    // Quotes that do not begin a segment stay in the definition.
    QTest::addRow("quotes inside the definition")
        << R"(the letter "a" in print; "an a")"
        << R"(the letter "a" in print)" << QStringList{R"("an a")"};
    QTest::addRow("trailing blanks") << "a lawyer  "
                                     << "a lawyer" << QStringList();
    QTest::addRow("empty") << ""
                           << "" << QStringList();
}

void TestWordNetFiles::glosses()
{
    QFETCH(QString, gloss);
    QFETCH(QString, definition);
    QFETCH(QStringList, examples);
    // The outputs are filled with "stale" beforehand, so a row passes only if splitGloss
    // overwrites both of them, even for the empty gloss.
    QString gotDefinition = QStringLiteral("stale");
    QStringList gotExamples{QStringLiteral("stale")};
    splitGloss(gloss, &gotDefinition, &gotExamples);
    QCOMPARE(gotDefinition, definition);
    QCOMPARE(gotExamples, examples);
}

void TestWordNetFiles::exceptionLines()
{
    // The first field is the inflected form, and only the fields after it are returned as bases.
    QCOMPARE(exceptionBases("axes ax axis"), (QByteArrayList{"ax", "axis"}));
    // The doubled blank and the trailing carriage return add no empty or stray entries.
    QCOMPARE(exceptionBases("geese goose  \r"), QByteArrayList{"goose"});
    // A line with only the inflected form has no bases.
    QCOMPARE(exceptionBases("lonely"), QByteArrayList());
    QCOMPARE(exceptionBases(""), QByteArrayList());
}

// A QCoreApplication is enough, since no test here needs widgets. The .moc include is required
// because Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWordNetFiles)
#include "tst_wordnet_files.moc"

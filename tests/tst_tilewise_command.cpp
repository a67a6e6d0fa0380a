// tilewise, run as a player's shell runs it: what it prints on each stream and its exit status,
// for each command, for mistakes on the command line, for word lists that cannot be read, and
// for the player's own files in the preferences folder, which it must never write.
#include "core/board_search.h"
#include "core/finders.h"
#include "core/regular_file.h"
#include "core/word_import.h"
#include "core/word_store.h"
#include "core/wordnet_database.h"
#include "file_test_support.h"
#include "version.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Outcome of one run of the command. status holds the exit code only after a normal exit; it stays
// -1 when the process did not start, did not finish in time or crashed, and then both streams are
// empty.
struct Run
{
    // -1 is no exit code the command gives, so a comparison against 0, 1 or 2 fails whenever the
    // run went wrong.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Rows in no order of their own: every listing must keep this order, as the desktop does.
// Their scores with the common English values: 3 3 5 3 2 5 16.
const QByteArray kFixture = "tea\nate\nDog\neat\nta\ncat\nzebra\n";

// Default WordNet data folder for the runs: TILEWISE_SOURCE_DIR must expand to a string literal,
// since it is joined to the suffix at compile time.
const QString kWordNetFixture = QStringLiteral(TILEWISE_SOURCE_DIR "/tests/wordnet_fixture");

// Expected output for a query: runs board::find on the same words and exports what it found in the
// byte form the command prints, so a test can compare the command with the library itself.
QByteArray searched(const wordstore::WordSelection &words, const board::Query &query)
{
    return wordimport::exportBytes(board::find(words, query).words);
}

// Names of every entry in the folder, hidden and system ones too, without "." and "..". Tests
// compare this list to prove a run created nothing beside the files they made.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System |
                                  QDir::Hidden);
}

} // namespace

// Each slot starts the built command as a child process through run() and checks its stdout,
// stderr and exit status. init() makes a fresh temporary folder before every test function and
// every data row, so a pipe, link or list made for one row never meets the next.
class TestTilewiseCommand : public QObject
{
    Q_OBJECT

private slots:
    // Rebuilds m_dir and the config folder and resets m_wordnet to the fixture.
    void init();
    void commands_data();
    void commands();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void blanksMarked_data();
    void blanksMarked();
    void scores_data();
    void scores();
    void scoresWithThePlayersValues();
    void define();
    void checkReadsStandardInput();
    void unreadableWordsFile_data();
    void unreadableWordsFile();
    void playersListOrBuiltInSet();
    void unreadablePlayersListFallsBack_data();
    void unreadablePlayersListFallsBack();
    void answersEqualTheFinders();
    void outputThatCannotBeWritten();
    void loadsNoGuiLibrary();

private:
    // Starts the command with these arguments, writes input to its standard input and closes it,
    // then waits for it to end.
    Run run(const QStringList &arguments, const QByteArray &input = {});
    // Path of kFixture written into the current temporary folder.
    QString fixturePath();

    // Owned here; replacing it in init() deletes the previous folder with everything the last test
    // put in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // playersListOrBuiltInSet points this at a folder that does not exist and then back.
    QString m_config;  // XDG_CONFIG_HOME of the runs
    // usageErrors and define point this elsewhere for the rest of their test; init() puts the
    // fixture back.
    QString m_wordnet; // WNSEARCHDIR of the runs
};

// Runs before each test function and each data row.
void TestTilewiseCommand::init()
{
    // The old QTemporaryDir is destroyed here, removing its folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_config = m_dir->filePath(QStringLiteral("config"));
    // The config folder exists and is empty, so tests can compare filesIn(m_config) against an
    // empty list or a single name.
    QVERIFY(QDir().mkpath(m_config));
    // Undoes any change a previous test made to the WordNet folder.
    m_wordnet = kWordNetFixture;
}

// Returns a Run with status -1 when the process cannot start within 10 seconds or has not ended
// within 20.
Run TestTilewiseCommand::run(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    // Starts from the test's own environment so that only the three variables below differ.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
    // HOME points into the temporary folder too, so nothing under the real home folder can reach a
    // run.
    env.insert(QStringLiteral("HOME"), m_dir->path());
    env.insert(QStringLiteral("WNSEARCHDIR"), m_wordnet);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TILEWISE_COMMAND), arguments);
    if (!process.waitForStarted(10000))
        return {};
    // Closing the write channel gives the command end of file; with empty input a command that
    // reads standard input ends at once instead of waiting.
    process.write(input);
    process.closeWriteChannel();
    // On a timeout the child is killed and reaped before returning, so no process outlives the
    // test.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run result;
    // A crash gives -1, which no test expects.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Both streams are read only after the process has ended, from what QProcess buffered.
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Written only when missing, so commands(), which calls this twice per row, uses one file; every
// new temporary folder gets it again.
QString TestTilewiseCommand::fixturePath()
{
    const QString path = m_dir->filePath(QStringLiteral("fixture.txt"));
    if (!QFile::exists(path))
        filetest::writeFile(path, kFixture);
    return path;
}

// Each row's arguments follow --words FIXTURE. out is the exact standard output and status the
// exit code: 0 when something is found or every word is valid, 1 when nothing is found or any word
// is not valid.
void TestTilewiseCommand::commands_data()
{
    QTest::addColumn<QStringList>("arguments"); // after --words FIXTURE
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("status");

    // With the rack "tae", tea, ate and eat each use all three tiles and ta uses two, while cat
    // needs a c and stays out.
    QTest::addRow("tiles: in the list's order")
        << QStringList{"tiles", "tae"} << QByteArray("tea\nate\neat\nta\n") << 0;
    QTest::addRow("tiles in capitals")
        << QStringList{"tiles", "TAE"} << QByteArray("tea\nate\neat\nta\n") << 0;
    // Only ta fits "at": tea, ate and eat need an e as well.
    QTest::addRow("tiles: each tile once") << QStringList{"tiles", "at"} << QByteArray("ta\n") << 0;
    QTest::addRow("tiles: a question mark is a blank")
        << QStringList{"tiles", "t?"} << QByteArray("ta\n") << 0;
    // In "?c?" the c is useless to ta, which takes both blanks, while cat takes the c and both
    // blanks; tea needs three letters but has only two blanks to use.
    QTest::addRow("tiles: two blanks")
        << QStringList{"tiles", "?c?"} << QByteArray("ta\ncat\n") << 0;
    // Nothing found: empty output, no message, status 1.
    QTest::addRow("tiles: nothing") << QStringList{"tiles", "zzz"} << QByteArray() << 1;
    // All five three-letter rows in fixture order; ta and zebra are left out.
    QTest::addRow("length") << QStringList{"length", "3"} << QByteArray("tea\nate\nDog\neat\ncat\n")
                            << 0;
    QTest::addRow("length: nothing") << QStringList{"length", "4"} << QByteArray() << 1;
    // The second letter must be a: eat, ta and cat; tea, ate, Dog and zebra have another second
    // letter.
    QTest::addRow("pattern: ? and *")
        << QStringList{"pattern", "?a*"} << QByteArray("eat\nta\ncat\n") << 0;
    QTest::addRow("pattern in capitals")
        << QStringList{"pattern", "D?G"} << QByteArray("Dog\n") << 0;
    // The first letter must not be t and the second must be a or e: eat, cat and zebra; tea starts
    // with t and ate has t second.
    QTest::addRow("pattern: sets")
        << QStringList{"pattern", "[^t][ae]*"} << QByteArray("eat\ncat\nzebra\n") << 0;
    // Matches the whole word, so "ta" finds ta alone and not words that contain it.
    QTest::addRow("pattern: the whole word")
        << QStringList{"pattern", "ta"} << QByteArray("ta\n") << 0;
    QTest::addRow("pattern: nothing") << QStringList{"pattern", "*q*"} << QByteArray() << 1;
    // The letters of the pattern lie on the board: "ae" alone makes none of these.
    QTest::addRow("pattern with tiles")
        << QStringList{"pattern", "*t*", "--tiles", "ae"} << QByteArray("tea\nate\neat\nta\n") << 0;
    // The a and t lie on the board and the single blank fills the first letter: e for eat, c for
    // cat.
    QTest::addRow("pattern with a blank")
        << QStringList{"pattern", "?at", "--tiles", "?"} << QByteArray("eat\ncat\n") << 0;
    // The z lies on the board, but zebra then needs e, b, r and a from three tiles.
    QTest::addRow("pattern: too few tiles")
        << QStringList{"pattern", "z*", "--tiles", "ebr"} << QByteArray() << 1;
    // Bounds of 3 and 3 give the same five rows as length 3.
    QTest::addRow("pattern within bounds")
        << QStringList{"pattern", "*", "--min", "3", "--max", "3"}
        << QByteArray("tea\nate\nDog\neat\ncat\n") << 0;
    // The joined form --max=2 leaves ta as the only word of at most two letters with an a.
    QTest::addRow("pattern: one bound")
        << QStringList{"pattern", "*a*", "--max=2"} << QByteArray("ta\n") << 0;
    // Only ta ends in a, is two letters long and takes its t from one of the blanks.
    QTest::addRow("pattern: everything bounded")
        << QStringList{"pattern", "*a", "--tiles", "???", "--min", "2", "--max", "2"}
        << QByteArray("ta\n") << 0;
    // The lookup ignores case, but each line repeats the word as it was given.
    QTest::addRow("check: all valid, any case")
        << QStringList{"check", "cat", "DOG"} << QByteArray("cat: valid\nDOG: valid\n") << 0;
    // Lines follow the order of the arguments; one word that is not valid makes the status 1.
    QTest::addRow("check: one not valid")
        << QStringList{"check", "zebu", "cat"} << QByteArray("zebu: not valid\ncat: valid\n") << 1;
    // zebr begins zebra but is not itself a row, so it is not valid.
    QTest::addRow("check: a word, not a part")
        << QStringList{"check", "zebr"} << QByteArray("zebr: not valid\n") << 1;
    // --count may stand before the command and prints the number alone.
    QTest::addRow("--count of words found")
        << QStringList{"--count", "length", "3"} << QByteArray("5\n") << 0;
    // A count of 0 still exits with 1.
    QTest::addRow("--count of nothing")
        << QStringList{"tiles", "zzz", "--count"} << QByteArray("0\n") << 1;
    // tea, ate, eat and zebra hold an e: 4.
    QTest::addRow("--count of a pattern")
        << QStringList{"--count", "pattern", "*e*"} << QByteArray("4\n") << 0;
    // cat and tea are valid, emu is not: the count is 2 and the status 1.
    QTest::addRow("--count of valid words")
        << QStringList{"check", "cat", "emu", "tea", "--count"} << QByteArray("2\n") << 1;
    // After "--", "--count" is a word to check, not the switch.
    QTest::addRow("-- ends the options")
        << QStringList{"check", "--", "--count"} << QByteArray("--count: not valid\n") << 1;
}

// Each row runs twice, once with --words FILE and once with --words=FILE; stderr is checked only
// on the first run.
void TestTilewiseCommand::commands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    QFETCH(int, status);
    const Run result = run(QStringList{"--words", fixturePath()} + arguments);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, status);
    // The other way to give a value.
    const Run joined = run(QStringList{"--words=" + fixturePath()} + arguments);
    QCOMPARE(joined.out, out);
    QCOMPARE(joined.status, status);
}

// message is a piece that must appear somewhere in stderr; the status must be 2 for every row.
void TestTilewiseCommand::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::addRow("no command") << QStringList{} << "no command given";
    QTest::addRow("unknown command")
        << QStringList{"anagram", "tea"} << "unknown command \"anagram\"";
    QTest::addRow("unknown option")
        << QStringList{"--blanks", "tiles", "tea"} << "unknown option --blanks";
    QTest::addRow("option without its value")
        << QStringList{"tiles", "tea", "--words"} << "--words needs a value";
    QTest::addRow("switch with a value")
        << QStringList{"--count=yes", "tiles", "tea"} << "--count takes no value";
    QTest::addRow("tiles without a rack") << QStringList{"tiles"} << "tiles needs RACK";
    QTest::addRow("tiles with two racks")
        << QStringList{"tiles", "te", "a"} << "tiles takes one RACK, not 2";
    QTest::addRow("empty rack") << QStringList{"tiles", ""} << "RACK is empty";
    QTest::addRow("length without N") << QStringList{"length"} << "length needs N";
    // One row per value. Not a number, zero, negative, a fraction, a leading plus and a value with
    // eleven digits all give the same message.
    for (const char *n : {"seven", "0", "-3", "2.5", "+4", "99999999999"})
        QTest::addRow("length %s", n) << QStringList{"length", n} << "N must be a number";
    QTest::addRow("pattern without PATTERN") << QStringList{"pattern"} << "pattern needs PATTERN";
    QTest::addRow("empty pattern") << QStringList{"pattern", ""} << "PATTERN is empty";
    QTest::addRow("pattern: [ not closed")
        << QStringList{"pattern", "a[bc"} << "PATTERN \"a[bc\": A \"[\" has no closing \"]\".";
    QTest::addRow("pattern: ] not opened")
        << QStringList{"pattern", "ab]"} << "A \"]\" has no opening \"[\".";
    QTest::addRow("pattern: empty set") << QStringList{"pattern", "a[^]"} << "An empty \"[^]\"";
    QTest::addRow("pattern: set of no letter")
        << QStringList{"pattern", "[12]*"} << "The set \"[12]\" holds no letter.";
    // One star beyond board::kMaxPatternLength. The expected text names 1000, so this row holds
    // only while the limit has that value.
    QTest::addRow("pattern too long")
        << QStringList{"pattern", QString(board::kMaxPatternLength + 1, '*')} << "at most 1000";
    // Each of the three values is tried for both --min and --max, which makes six rows.
    for (const char *n : {"0", "x", "-1"}) {
        QTest::addRow("--min %s", n) << QStringList{"pattern", "*", "--min", n}
                                     << QStringLiteral("--min must be a number of letters");
        QTest::addRow("--max %s", n) << QStringList{"pattern", "*", "--max", n}
                                     << QStringLiteral("--max must be a number of letters");
    }
    QTest::addRow("bounds the wrong way round")
        << QStringList{"pattern", "*", "--min", "5", "--max", "3"}
        << "--min 5 is more than --max 3";
    // Rows from here on give options to commands they do not apply to; the message names the
    // option and the command.
    QTest::addRow("--tiles of tiles") << QStringList{"tiles", "tea", "--tiles", "?"}
                                      << "--tiles does not apply to tiles (only to pattern)";
    QTest::addRow("--min of length")
        << QStringList{"length", "3", "--min", "2"} << "--min does not apply to length";
    QTest::addRow("--scores of check")
        << QStringList{"check", "tea", "--scores"} << "--scores does not apply to check";
    QTest::addRow("--show-blanks of length")
        << QStringList{"--show-blanks", "length", "3"} << "--show-blanks does not apply to length";
    // The --words that usageErrors adds to every row without "-" is what define refuses here.
    QTest::addRow("--words of define")
        << QStringList{"define", "goose"} << "--words does not apply to define";
    QTest::addRow("check without a word") << QStringList{"check"} << "check needs a WORD";
    QTest::addRow("check an empty word") << QStringList{"check", "cat", ""} << "cannot be empty";
    QTest::addRow("check a line break") << QStringList{"check", "cat\ndog"} << "line break";
    // Without --words, which define refuses.
    QTest::addRow("define without a word") << QStringList{"-", "define"} << "define needs WORD";
    QTest::addRow("define two words")
        << QStringList{"-", "define", "ice", "cream"} << "define takes one WORD, not 2";
    QTest::addRow("define blanks") << QStringList{"-", "define", "  "} << "WORD is empty";
}

// Every row must exit with 2, print nothing on stdout, and start its single complaint with
// "tilewise: ".
void TestTilewiseCommand::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The usage is judged before any file is read: this list does not exist, nor does WordNet's
    // data. A first argument "-" asks for the run without --words.
    m_wordnet = m_dir->filePath(QStringLiteral("no wordnet"));
    // A leading "-" is dropped and the row runs without --words.
    const Run result = arguments.value(0) == "-"
                           ? run(arguments.mid(1))
                           : run(QStringList{"--words", m_dir->filePath("none.txt")} + arguments);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("tilewise: "), result.err.constData());
    QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
    // Every usage message also points to the help.
    QVERIFY(result.err.contains("tilewise --help"));
}

void TestTilewiseCommand::helpAndVersion()
{
    // --help answers whatever else the line holds.
    const Run help = run({"anagram", "--words", "--help"});
    // --help goes to stdout and exits with 0, even with an unknown command and an option that
    // lacks its value.
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    QVERIFY(help.out.startsWith("Usage: tilewise"));
    // The help must mention each command, option and the exit status section.
    for (const char *expected :
         {"tiles RACK", "pattern PATTERN", "check WORD...", "length N", "define WORD",
          "--words FILE", "--tiles RACK", "--min N", "--max N", "--scores", "--show-blanks",
          "--count", "--version", "Exit status"})
        QVERIFY2(help.out.contains(expected), expected);

    const Run version = run({"--version"});
    QCOMPARE(version.status, 0);
    // The version line is exact: the program name, the product name and AppVersion::shortText,
    // then a newline.
    QCOMPARE(version.out, QByteArray("tilewise (Tilewise Aid) ") + AppVersion::shortText + '\n');
}

// list becomes the word file of the row; arguments come before --show-blanks --words FILE; out is
// exact and the status must be 0.
void TestTilewiseCommand::blanksMarked_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");

    // Each word in small letters, what the blanks fill in capitals.
    QTest::addRow("two blanks") << kFixture << QStringList{"tiles", "d??"}
                                << QByteArray("dOG\nTA\n");
    // Real tiles are used before a blank: tea, ate, eat and ta need no blank, while cat takes its
    // c from the blank and prints as "Cat".
    QTest::addRow("a real tile before a blank")
        << kFixture << QStringList{"tiles", "ea?t"} << QByteArray("tea\nate\neat\nta\nCat\n");
    // With no blank every letter is small, even for the row written with a capital.
    QTest::addRow("no blank in the rack")
        << kFixture << QStringList{"tiles", "DOGS"} << QByteArray("dog\n");
    // The board's a stays small. For eat the e is a real tile and the t a blank; for cat both c
    // and t are blanks.
    QTest::addRow("pattern: board letters are no blanks")
        << kFixture << QStringList{"pattern", "?a?", "--tiles", "e??"} << QByteArray("eaT\nCaT\n");
    // Letters of two UTF-8 bytes filled by blanks come out as their capitals, and a row longer
    // than the rack is skipped.
    QTest::addRow("beyond ASCII") << QByteArray("\xC3\xA9t\xC3\xA9\nStra\xC3\x9F\x65\n")
                                  << QStringList{"tiles", "??t"}
                                  << QByteArray("\xC3\x89t\xC3\x89\n");
    // A blank after a character of two UTF-16 units, and one that fills the character itself.
    QTest::addRow("after a surrogate pair")
        << QByteArray("\xF0\x9F\x99\x82xy\n") << QStringList{"tiles", "\U0001F642?y"}
        << QByteArray("\xF0\x9F\x99\x82Xy\n");
    // The blank fills the four-byte character, which has no capital, so the row prints unchanged
    // while the real tiles X and y stay small.
    QTest::addRow("a character without capitals")
        << QByteArray("\xF0\x9F\x99\x82xy\n") << QStringList{"tiles", "?Xy"}
        << QByteArray("\xF0\x9F\x99\x82xy\n");
    // The blank's letter has a two-letter capital, so the printed row is one character longer than
    // the word.
    QTest::addRow("a capital of two letters")
        << QByteArray("stra\xC3\x9F\x65\n") << QStringList{"tiles", "stra?e"}
        << QByteArray("straSSe\n");
}

// Each row writes its own list.txt, so rows do not depend on kFixture.
void TestTilewiseCommand::blanksMarked()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const QString path = m_dir->filePath(QStringLiteral("list.txt"));
    // The list must exist before the run or the command would fail with status 2.
    QVERIFY(filetest::writeFile(path, list));
    const Run result = run(arguments + QStringList{"--show-blanks", "--words", path});
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
}

// Rows run after --words FIXTURE --scores; every row must exit with 0 and leave stderr empty.
void TestTilewiseCommand::scores_data()
{
    QTest::addColumn<QStringList>("arguments"); // after --words FIXTURE --scores
    QTest::addColumn<QByteArray>("out");

    // Highest first, equal scores in the list's order.
    QTest::addRow("length") << QStringList{"length", "3"}
                            << QByteArray("Dog 5\ncat 5\ntea 3\nate 3\neat 3\n");
    // A blank scores nothing: "ta" needs its t from one.
    QTest::addRow("tiles with a blank")
        << QStringList{"tiles", "ca?"} << QByteArray("cat 4\nta 1\n");
    // Capitals for blanks and scores can appear together; the scores stay the same as without
    // --show-blanks.
    QTest::addRow("blanks marked")
        << QStringList{"tiles", "ca?", "--show-blanks"} << QByteArray("caT 4\nTa 1\n");
    // Letters on the board score as the word's own letters.
    QTest::addRow("pattern with tiles")
        << QStringList{"pattern", "*a*", "--tiles", "z???"}
        << QByteArray("zebra 11\ntea 1\nate 1\neat 1\nta 1\ncat 1\n");
    // The fixture's own scores: cat 5 before eat 3, and only these two end in "at".
    QTest::addRow("pattern alone") << QStringList{"pattern", "*at"} << QByteArray("cat 5\neat 3\n");
    // With --count, --scores adds nothing to the output.
    QTest::addRow("--count is only the count")
        << QStringList{"pattern", "*at", "--count"} << QByteArray("2\n");
}

void TestTilewiseCommand::scores()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    // --scores stands before the command, so an option placed there must reach it.
    const Run result = run(QStringList{"--words", fixturePath(), "--scores"} + arguments);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
}

// The player's options file gives its own letter values, which only --scores uses, and the command
// must leave that file and the config folder exactly as they were.
void TestTilewiseCommand::scoresWithThePlayersValues()
{
    const QString words = fixturePath();
    const QString options = m_config + QStringLiteral("/tilewiseaid-options.ini");
    const QByteArray text = "[General]\nShowScores=true\n\n[LetterValues]\na=10\nd=0\n";
    QVERIFY(filetest::writeFile(options, text));
    // The modification time, together with the bytes, shows the file was never rewritten.
    const QDateTime written = QFileInfo(options).lastModified();

    const Run scored = run({"--words", words, "--scores", "length", "3"});
    // Each a now gains 9 over its common value (cat 5 to 14, tea 3 to 12), and d at 0 takes 2 from
    // Dog (5 to 3), which moves it from the top to the bottom.
    QCOMPARE(scored.out, QByteArray("cat 14\ntea 12\nate 12\neat 12\nDog 3\n"));
    QCOMPARE(scored.status, 0);
    // The desktop's Show Scores is the desktop's: without --scores, the plain list.
    QCOMPARE(run({"--words", words, "length", "3"}).out, QByteArray("tea\nate\nDog\neat\ncat\n"));
    QCOMPARE(filetest::readAll(options), text);
    QCOMPARE(QFileInfo(options).lastModified(), written);
    // The run created no other file beside the options file.
    QCOMPARE(filesIn(m_config), QStringList{"tilewiseaid-options.ini"});

    // A file that cannot be read, in whatever shape, leaves the common values (a named pipe
    // would hold the run forever if it were opened to be read).
    QVERIFY(QFile::remove(options));
    // A named pipe in place of the options file; the run must finish without opening it to read.
    QCOMPARE(::mkfifo(QFile::encodeName(options).constData(), 0600), 0);
    const Run fifo = run({"--words", words, "--scores", "length", "3"});
    // The common values again, exactly as in the length row of scores_data.
    QCOMPARE(fifo.out, QByteArray("Dog 5\ncat 5\ntea 3\nate 3\neat 3\n"));
    QCOMPARE(fifo.status, 0);
}

// define looks words up in WordNet only, never in a word list, and has its own failure statuses: 1
// for a word it does not know, 2 for WordNet data it cannot find.
void TestTilewiseCommand::define()
{
    // word is the argument; firstLines is the start its output must have.
    struct Case
    {
        const char *word;
        const char *firstLines;
    };
    // Found under the word itself, under a base form (inflected, or irregular from the
    // exception list), in any case.
    for (const Case &c :
         {Case{"goose", "goose\n\ngoose (noun)\n1. a web-footed bird"},
          Case{"geese", "geese: see goose\n\ngoose (noun)\n"},
          Case{"retains", "retains: see retain\n\nretain (verb)\n"},
          Case{"Attorney General", "Attorney General\n\nattorney general (noun)\n"}}) {
        // Runs with the fixture WordNet folder that init() set.
        const Run found = run({"define", c.word});
        QVERIFY2(found.out.startsWith(c.firstLines), found.out.constData());
        // Opens the same fixture folder the run used, so the full output can be compared with the
        // library's own text.
        const std::unique_ptr<wordnet::Database> database = wordnet::Database::open(m_wordnet);
        QVERIFY(database);
        // The command prints wordnet::plainText of the definition followed by one newline.
        QCOMPARE(found.out, wordnet::plainText(database->define(c.word)).toUtf8() + '\n');
        QCOMPARE(found.err, QByteArray());
        QCOMPARE(found.status, 0);
    }

    // A word missing from WordNet: nothing on stdout, one line on stderr, status 1.
    const Run missing = run({"define", "za"});
    QCOMPARE(missing.out, QByteArray());
    QCOMPARE(missing.err, QByteArray("tilewise: No definition of \"za\" in WordNet.\n"));
    QCOMPARE(missing.status, 1);

    // No word list is read: not even a player's list that cannot be read is mentioned.
    QCOMPARE(::mkfifo(QFile::encodeName(m_config + "/tilewiseaiddictionary.txt").constData(), 0600),
             0);
    // An existing folder without WordNet data.
    m_wordnet = m_dir->filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(m_wordnet));
    const Run notInstalled = run({"define", "goose"});
    QCOMPARE(notInstalled.out, QByteArray());
    QCOMPARE(notInstalled.status, 2);
    // One line that names the package to install and the folder that was searched.
    QVERIFY2(notInstalled.err.startsWith("tilewise: ") &&
                 notInstalled.err.contains("wordnet-base") &&
                 notInstalled.err.contains(QFile::encodeName(m_wordnet)) &&
                 notInstalled.err.count('\n') == 1,
             notInstalled.err.constData());
    // The pipe is still the only entry in the config folder.
    QCOMPARE(filesIn(m_config), QStringList{"tilewiseaiddictionary.txt"});
    // Nothing was written into the WordNet folder.
    QCOMPARE(filesIn(m_wordnet), QStringList());
}

// "-" in the words to check is replaced by the lines of standard input.
void TestTilewiseCommand::checkReadsStandardInput()
{
    const QString words = fixturePath();
    // A byte order mark, CRLF and CR line ends, blanks and empty lines, as text files have them;
    // "-" stands where it is among the other words, and only once.
    const Run mixed = run({"--words", words, "check", "tea", "-", "zebu", "-"},
                          "\xEF\xBB\xBF"
                          "Cat\r\n  dog \r\n\r\nemu\rzebra");
    // Standard input's words appear where the first "-" stood, as typed apart from trimmed blanks,
    // and then zebu; the second "-" adds nothing. emu and zebu make the status 1.
    QCOMPARE(mixed.out, QByteArray("tea: valid\nCat: valid\ndog: valid\nemu: not valid\n"
                                   "zebra: valid\nzebu: not valid\n"));
    QCOMPARE(mixed.status, 1);

    // Every word from standard input is valid: status 0.
    const Run allValid = run({"--words", words, "check", "-"}, "eat\nta\n");
    QCOMPARE(allValid.out, QByteArray("eat: valid\nta: valid\n"));
    QCOMPARE(allValid.status, 0);

    // Many words are looked up another way than a few: the answers stay the same.
    QByteArray many;
    // The same loop builds the input and the expected output, so the two stay in step.
    QByteArray expected;
    // 40 rounds make 80 words. Rounds 0, 4, 8, … (10 of them) give zebra and the other 30 give
    // DOG, each followed by "tea" and the round number, which is not valid.
    for (int i = 0; i < 40; ++i) {
        const QByteArray valid = i % 4 ? "DOG" : "zebra";
        const QByteArray notValid = "tea" + QByteArray::number(i);
        many += valid + '\n' + notValid + '\n';
        expected += valid + ": valid\n" + notValid + ": not valid\n";
    }
    // Any word not valid makes the status 1.
    const Run lookedUp = run({"--words", words, "check", "-"}, many);
    QCOMPARE(lookedUp.out, expected);
    QCOMPARE(lookedUp.status, 1);
}

// kind selects what unreadableWordsFile places at the path; reason is the wording that must follow
// the path in the message.
void TestTilewiseCommand::unreadableWordsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::addRow("missing") << "missing"
                             << "there is no such file";
    QTest::addRow("folder") << "folder"
                            << "it is a folder, not a file";
    QTest::addRow("named pipe, no writer") << "fifo"
                                           << "it is not a regular file";
    QTest::addRow("link to /dev/zero") << "device"
                                       << "it is not a regular file";
    // One byte over regularfile::kMaxBytes. The reason text names 256 MB, so this row matches only
    // while the limit is that size.
    QTest::addRow("larger than any word list") << "sparse"
                                               << "it is larger than 256 MB";
    QTest::addRow("no permission") << "no permission"
                                   << "it could not be read";
}

// Every kind must exit with 2, print nothing on stdout, and start stderr with a message holding
// the path exactly as given.
void TestTilewiseCommand::unreadableWordsFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A name that a message could garble.
    const QString path = m_dir->filePath(QStringLiteral("list: %1 100%.txt").arg(kind));
    // The encoded name is used for the POSIX calls below.
    const QByteArray name = QFile::encodeName(path);
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == "device") {
        // A link to a device; the command must not read it, as /dev/zero never ends.
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    } else if (kind == "sparse") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(regularfile::kMaxBytes + 1)); // no disk space taken
    } else if (kind == "no permission") {
        // Permission bits do not stop root, so the row cannot be tested as root.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QVERIFY(filetest::writeFile(path, kFixture));
        // The owner may write but not read, so opening the file for reading fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    const Run result = run({"tiles", "tea", "--words", path});
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QByteArray());
    const QString message = QString::fromUtf8(result.err);
    // The path, with its colon and percent sign, must appear unchanged inside the message.
    QVERIFY2(message.startsWith("tilewise: cannot read the word list " + path + ": " + reason),
             result.err.constData());
}

// Without --words the command reads the player's list from the config folder, falls back to the
// built-in set when none exists, and writes nothing either way.
void TestTilewiseCommand::playersListOrBuiltInSet()
{
    // No list yet: the built-in set, and the folder stays as it was (nothing made, not even a
    // folder that is missing).
    const Run firstRun = run({"tiles", "tea"});
    // The built-in set's answer for the rack "tea".
    QCOMPARE(firstRun.out, QByteArray("ae\nat\nate\neat\net\neta\nta\ntae\ntea\n"));
    QCOMPARE(firstRun.err, QByteArray());
    QCOMPARE(firstRun.status, 0);
    // Nothing was created in the empty config folder.
    QCOMPARE(filesIn(m_config), QStringList());
    m_config = m_dir->filePath(QStringLiteral("no such folder"));
    // The built-in set holds 96 words of two letters.
    QCOMPARE(run({"length", "2", "--count"}).out, QByteArray("96\n"));
    // The missing config folder was not created.
    QVERIFY(!QFileInfo::exists(m_config));

    // The player's own list, as the desktop program reads it: up to the first empty line.
    m_config = m_dir->filePath(QStringLiteral("config"));
    const QString list = m_config + QStringLiteral("/tilewiseaiddictionary.txt");
    // The empty line ends the list, so only tea and zebra count and ate is left out.
    QVERIFY(filetest::writeFile(list, "tea\nzebra\n\nate\n"));
    const QDateTime written = QFileInfo(list).lastModified();
    const Run ownList = run({"tiles", "tea"});
    QCOMPARE(ownList.out, QByteArray("tea\n"));
    QCOMPARE(ownList.status, 0);
    // ate comes after the empty line, so it is not valid: status 1.
    QCOMPARE(run({"check", "ate"}).status, 1);
    // --words rather than the player's list.
    QCOMPARE(run({"tiles", "tea", "--words", fixturePath()}).out,
             QByteArray("tea\nate\neat\nta\n"));
    // The player's list keeps its bytes, its modification time and its place as the only file.
    QCOMPARE(filetest::readAll(list), QByteArray("tea\nzebra\n\nate\n"));
    QCOMPARE(QFileInfo(list).lastModified(), written);
    QCOMPARE(filesIn(m_config), QStringList{"tilewiseaiddictionary.txt"});
}

void TestTilewiseCommand::unreadablePlayersListFallsBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::addRow("folder") << "folder"
                            << "it is a folder, not a file";
    QTest::addRow("named pipe") << "fifo"
                                << "it is not a regular file";
    QTest::addRow("link to /dev/zero") << "device"
                                       << "it is not a regular file";
}

// An unreadable player's list gives a one-line warning and the built-in words with status 0, and
// the thing at that path is left as it was.
void TestTilewiseCommand::unreadablePlayersListFallsBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = m_config + QStringLiteral("/tilewiseaiddictionary.txt");
    const QByteArray name = QFile::encodeName(path);
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);

    // As the desktop program does: the built-in words, the file left alone. Said on stderr.
    const Run result = run({"tiles", "dog"});
    // The built-in set's answer for the rack "dog".
    QCOMPARE(result.out, QByteArray("do\ndog\ngo\ngod\nod\n"));
    QCOMPARE(result.status, 0);
    // The whole of stderr is this one warning line, naming the path and the reason.
    QCOMPARE(QString::fromUtf8(result.err), "tilewise: warning: cannot read your word list " +
                                                path + ": " + reason +
                                                "; using the built-in word set\n");
    QCOMPARE(filesIn(m_config), QStringList{"tilewiseaiddictionary.txt"});
    QFileInfo info(path);
    // The folder is still a folder and the link is still a link.
    QCOMPARE(info.isDir(), kind == "folder");
    QCOMPARE(info.isSymLink(), kind == "device");
}

// The command's output must equal the library's own search on the same words for each kind of
// query, so the command and the desktop give the same answers.
void TestTilewiseCommand::answersEqualTheFinders()
{
    using wordstore::WordSelection;
    // The built-in set, which the command uses when neither --words nor a player's list is
    // present.
    const WordSelection builtIn(wordstore::defaultWordStore());
    // Without a blank, the tile search of the main window; with blanks, that of Find Words.
    for (const QString &rack : QStringList{"retains", "QUIZ", "aeiou", "etaoinshrdlu", "xyzzy"}) {
        const Run result = run({"tiles", rack});
        const WordSelection found = finders::tileSearch(builtIn, rack);
        QCOMPARE(result.out, wordimport::exportBytes(found));
        QCOMPARE(result.status, found.isEmpty() ? 1 : 0);
    }
    // Racks with blanks, one holding a space, are checked against board::find with only the tiles
    // set.
    for (const QString &rack : QStringList{"retain?", "q??", "a b?c", "??", "zzz?"}) {
        board::Query query;
        query.tiles = rack;
        const QByteArray expected = searched(builtIn, query);
        const Run result = run({"tiles", rack});
        QCOMPARE(result.out, expected);
        QCOMPARE(result.status, expected.isEmpty() ? 1 : 0);
    }
    // An unset min or max leaves its option off the command line.
    struct PatternCase
    {
        QString pattern;
        QString tiles;
        std::optional<qsizetype> min, max;
    };
    for (const PatternCase &c :
         {PatternCase{"*ing", {}, {}, {}}, PatternCase{"c?t*", {}, 4, 6},
          PatternCase{"[qxz]*[^aeiou]", "??", {}, {}}, PatternCase{"*a*a*a*a*b", {}, {}, {}},
          PatternCase{"*", "retains", 6, {}}, PatternCase{"?", {}, {}, {}}}) {
        board::Query query;
        // The query uses the parsed form of the same text the command receives.
        query.pattern = board::parsePattern(c.pattern).pattern;
        query.tiles = c.tiles;
        query.minLength = c.min;
        query.maxLength = c.max;
        QStringList arguments{"pattern", c.pattern};
        // An empty tiles string gives no --tiles option.
        if (!c.tiles.isEmpty())
            arguments << "--tiles" << c.tiles;
        if (c.min)
            arguments << "--min" << QString::number(*c.min);
        if (c.max)
            arguments << "--max" << QString::number(*c.max);
        QCOMPARE(run(arguments).out, searched(builtIn, query));
    }
    // Each length from 2 to 7 is checked against finders::wordsOfLength.
    for (int n = 2; n <= 7; ++n)
        QCOMPARE(run({"length", QString::number(n)}).out,
                 wordimport::exportBytes(finders::wordsOfLength(builtIn, n)));

    // Rows beyond plain letters: characters of several bytes, invalid bytes (printed as the
    // desktop shows them, so the output is UTF-8), blanks and capitals kept.
    const QByteArray bytes = "\xC3\xA9t\xC3\xA9\ncaf\xFF\nT E\n\xF0\x9F\x99\x82x\nETE\n";
    const QString path = m_dir->filePath(QStringLiteral("odd.txt"));
    QVERIFY(filetest::writeFile(path, bytes));
    const WordSelection odd(wordstore::WordStore::fromFileBytes(bytes));
    // The racks mix capitals, a space, U+FFFD (the replacement character, standing where the
    // invalid byte was) and a four-byte character.
    for (const QString &rack : {QString::fromUtf8("\u00C9T\u00E9e "),
                                QString::fromUtf8("caf\uFFFD"), QString::fromUtf8("x\U0001F642")}) {
        const Run result = run({"tiles", rack, "--words", path});
        QCOMPARE(result.out, wordimport::exportBytes(finders::tileSearch(odd, rack)));
        // Each rack finds at least one row, so the comparison is never between two empty outputs.
        QVERIFY(!result.out.isEmpty());
        QVERIFY(result.out.isValidUtf8());
    }
    // The space counts as a letter and capitals are kept in the three rows of three characters.
    QCOMPARE(run({"length", "3", "--words", path}).out,
             QByteArray("\xC3\xA9t\xC3\xA9\nT E\nETE\n"));
}

// Standard output goes to /dev/full, where every write fails for lack of space; the command must
// notice this and exit with 2.
void TestTilewiseCommand::outputThatCannotBeWritten()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
    process.setProcessEnvironment(env);
    // Set up here rather than through run(), which reads stdout through a pipe.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(TILEWISE_COMMAND), {"length", "7"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Output that cannot be written is a failure, though the search itself succeeded.
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().startsWith("tilewise: cannot write the output: "));
}

// ldd lists the shared libraries the command loads; it must use Qt Core and none of the GUI,
// window system, graphics, network, media or spelling libraries.
void TestTilewiseCommand::loadsNoGuiLibrary()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(TILEWISE_COMMAND)});
    QVERIFY(ldd.waitForFinished(20000));
    const QByteArray libraries = ldd.readAllStandardOutput();
    // Checking that Core is listed shows that ldd ran and printed a real list, so the missing
    // names below mean something.
    QVERIFY2(libraries.contains("libQt6Core"), libraries.constData());
    for (const char *gui : {"libQt6Gui", "libQt6Widgets", "libQt6Network", "libQt6Multimedia",
                            "libX11", "libxcb", "libGL", "libEGL", "libhunspell"})
        QVERIFY2(!libraries.contains(gui), gui);
}

// Builds a main() with a QCoreApplication and no GUI application, then runs every slot above.
QTEST_GUILESS_MAIN(TestTilewiseCommand)
#include "tst_tilewise_command.moc"

// The board's options file: what it holds, read back, read by Qt's own INI reader, and the
// damaged or hostile files that must fall back to the defaults; the other files of the
// preferences folder never change.
#include "core/board_options.h"
#include "core/file_replace.h"
#include "core/preferences.h"
#include "core/preferences_folder.h"
#include "file_test_support.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace board;
using namespace filetest;

namespace {

// The file as a first save writes it.
const QByteArray kDefaultFile =
    "[General]\n"
    "ShowScores=false\n"
    "\n"
    "[LetterValues]\n"
    "a=1\nb=3\nc=3\nd=2\ne=1\nf=4\ng=2\nh=4\ni=1\nj=8\nk=5\nl=1\nm=3\n"
    "n=1\no=1\np=3\nq=10\nr=1\ns=1\nt=1\nu=1\nv=4\nw=4\nx=8\ny=4\nz=10\n";

Options changedOptions()
{
    Options options;
    options.showScores = true;
    // Six letter values are changed: one within a to z, two letters whose UTF-8 takes two bytes,
    // one outside the Basic Multilingual Plane, and an apostrophe and an equals sign, which Qt
    // escapes in keys. Each call builds a fresh value, so tests compare a save with a second call.
    options.letterValues.setValue(U'a', 2);
    options.letterValues.setValue(U'é', 3);
    options.letterValues.setValue(U'б', 4);
    options.letterValues.setValue(U'😀', 5);
    options.letterValues.setValue(U'\'', 6);
    options.letterValues.setValue(U'=', 7);
    return options;
}

} // namespace

// Every slot runs against its own config folder inside one temporary directory, which lives as
// long as the test object.
class TestBoardOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultsWithoutFile();
    void fileText();
    void savedOptionsLoadBack();
    void qtReadsTheFile();
    void readsWhatQtWrites();
    void damagedContent_data();
    void damagedContent();
    void hostileFiles_data();
    void hostileFiles();
    void otherFilesUntouched();
    void failedSaveKeepsOldFile();

private:
    void setConfigHome(const QString &path);
    QString optionsPath() const { return optionsFilePath(); }

    QTemporaryDir m_dir;
};

void TestBoardOptions::setConfigHome(const QString &path)
{
    // XDG_CONFIG_HOME is read again by prefsfolder::path() on each call, so the QCOMPARE after it
    // proves that the preferences folder is now exactly this path. If the QCOMPARE fails, QtTest
    // returns only from this helper, though the failure is still recorded.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    QCOMPARE(prefsfolder::path(), path);
}

void TestBoardOptions::initTestCase()
{
    // This runs before any slot because failedSaveKeepsOldFile lowers the file size limit, and a
    // write past that limit must then fail instead of ending the process.
    ignoreFileSizeSignal(); // as the program does at start
    QVERIFY(m_dir.isValid());
}

void TestBoardOptions::init()
{
    // init() removes the folder so that each slot starts with no preferences folder at all;
    // savedOptionsLoadBack relies on the folder being missing.
    QDir(m_dir.filePath("config")).removeRecursively();
    setConfigHome(m_dir.filePath("config"));
}

void TestBoardOptions::defaultsWithoutFile()
{
    QVERIFY(!QFileInfo::exists(optionsPath()));
    QCOMPARE(loadOptions(), Options{});
    // q is checked on its own because its default of 10 differs from the common 1, so an all-zero
    // table could not pass.
    QCOMPARE(loadOptions().letterValues.value(U'q'), 10);
}

void TestBoardOptions::fileText()
{
    // A first save must give kDefaultFile byte for byte, sections, blank line and key order
    // included.
    QCOMPARE(optionsFileText(Options{}), kDefaultFile);
    // Letters beyond a to z in UTF-8 after a to z, other characters escaped as Qt escapes them.
    const QByteArray text = optionsFileText(changedOptions());
    QVERIFY(text.startsWith("[General]\nShowScores=true\n\n[LetterValues]\na=2\nb=3\n"));
    // After z the extra keys follow in order of their characters' code points: apostrophe, equals
    // sign, é, б, then the character outside the BMP, written as Qt writes a surrogate pair.
    // QVERIFY2 prints the whole text when it fails.
    QVERIFY2(text.endsWith("z=10\n%27=6\n%3D=7\n\xC3\xA9=3\n\xD0\xB1=4\n%UD83D%UDE00=5\n"),
             text.constData());
}

void TestBoardOptions::savedOptionsLoadBack()
{
    // The preferences folder is created when missing.
    QVERIFY(!QFileInfo::exists(prefsfolder::path()));
    QVERIFY(saveOptions(changedOptions()));
    QCOMPARE(loadOptions(), changedOptions());
    // Saving the defaults over a changed file must rewrite it whole, so no extra key from the
    // first save survives in the bytes.
    QVERIFY(saveOptions(Options{}));
    QCOMPARE(readAll(optionsPath()), kDefaultFile);
    QCOMPARE(loadOptions(), Options{});
}

void TestBoardOptions::qtReadsTheFile()
{
    QVERIFY(saveOptions(changedOptions()));
    QSettings settings(optionsPath(), QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    // Qt puts keys of the [General] section at the top level, so ShowScores is read without a
    // group.
    QCOMPARE(settings.value("ShowScores").toBool(), true);
    settings.beginGroup("LetterValues");
    // That is the 26 letters a to z plus the five keys of changedOptions that lie outside a to z,
    // since its "a" is one of the 26.
    QCOMPARE(settings.childKeys().size(), 26 + 5);
    const std::pair<QString, int> expected[] = {{"a", 2},
                                                {"z", 10},
                                                {QStringLiteral("é"), 3},
                                                {QStringLiteral("б"), 4},
                                                {QStringLiteral("😀"), 5},
                                                {"'", 6},
                                                {"=", 7}};
    for (const auto &[key, value] : expected)
        QCOMPARE(settings.value(key).toInt(), value);
}

void TestBoardOptions::readsWhatQtWrites()
{
    // QSettings writes into the folder of the options file, so that folder is made first.
    QVERIFY(prefsfolder::ensureExists());
    {
        QSettings settings(optionsPath(), QSettings::IniFormat);
        settings.setValue("ShowScores", true);
        settings.beginGroup("LetterValues");
        settings.setValue("b", 9);
        settings.setValue(QStringLiteral("é"), 3); // written "%E9"
        settings.setValue(QStringLiteral("б"), 4); // written "%U0431"
        settings.endGroup();
    }
    const Options options = loadOptions();
    QVERIFY(options.showScores);
    QCOMPARE(options.letterValues.value(U'b'), 9);
    QCOMPARE(options.letterValues.value(U'é'), 3);
    QCOMPARE(options.letterValues.value(U'б'), 4);
    // "a" was never written, so it keeps its default: a key that is missing falls back on its own,
    // not the whole section.
    QCOMPARE(options.letterValues.value(U'a'), 1);
}

void TestBoardOptions::damagedContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("showScores");
    QTest::addColumn<QString>("values"); // letter=value, each checked
    QTest::addRow("garbage") << QByteArray("\x01\xff[[[ ==\n=\n[\n]") << false << "a=1 q=10";
    // x is no number, -1 and 1001 lie out of range and an empty value is none, so a, b, c and f
    // keep their defaults; d=7 is taken; "ee" names no single letter, so e stays 1.
    QTest::addRow("values that are no number, or out of range")
        << QByteArray("[LetterValues]\na=x\nb=-1\nc=1001\nd=7\nee=9\nf=\n") << false
        << "a=1 b=3 c=3 d=7 e=1 f=4";
    // An empty values string checks no letter, only the flag.
    QTest::addRow("flag that is no flag") << QByteArray("ShowScores=maybe\n") << false << "";
    // The key sits before any section, so it counts as [General]. Names are matched in any case,
    // spaces around key and value are dropped, TRUE is read, and the empty [general] after it
    // changes nothing.
    QTest::addRow("flag in other spellings")
        << QByteArray(" showscores = TRUE \n[general]\n") << true << "";
    QTest::addRow("flag as a number") << QByteArray("[General]\nShowScores=1\n") << true << "";
    // Keys count only in their own section, so neither the flag nor a=9 under [Other] is read.
    QTest::addRow("flag in another section")
        << QByteArray("[Other]\nShowScores=true\na=9\n") << false << "a=1";
    // This case covers a comment line, CRLF and a lone CR as line ends, a quoted value, a trailing
    // comment and capital keys that stand for small letters.
    QTest::addRow("line ends, quotes, comments, capitals")
        << QByteArray("; note\r\n[LetterValues]\r\nA = \"4\" ; four\rB=5;five\r\n") << false
        << "a=4 b=5";
    QTest::addRow("keys escaped as Qt writes them")
        << QByteArray("[LetterValues]\n%E9=2\n%U0431=5\n%UD83D%UDE00=6\n") << false
        << QStringLiteral("é=2 б=5 😀=6");
    // When the same letter appears twice, differing only in case, the later line wins.
    QTest::addRow("later line wins") << QByteArray("[LetterValues]\na=2\nA=3\n") << false << "a=3";
}

void TestBoardOptions::damagedContent()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, showScores);
    QFETCH(QString, values);
    const Options options = parseOptions(content);
    QCOMPARE(options.showScores, showScores);
    for (const QString &pair : values.split(' ', Qt::SkipEmptyParts)) {
        // The split is made at the last '=', so a pair whose key is itself "=" would still give
        // the value after the final sign.
        const qsizetype equals = pair.lastIndexOf('=');
        // toUcs4() keeps a character outside the BMP whole, so front() is the key's full code
        // point, not half of a surrogate pair.
        const char32_t letter = pair.left(equals).toUcs4().front();
        QCOMPARE(options.letterValues.value(letter), pair.mid(equals + 1).toInt());
    }
}

void TestBoardOptions::hostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("named pipe") << "fifo";
    QTest::addRow("folder") << "folder";
    QTest::addRow("link to a device") << "device";
    QTest::addRow("oversized file") << "large";
    QTest::addRow("link to a good file") << "link";
}

void TestBoardOptions::hostileFiles()
{
    // None of them blocks or is read, except through a link to a regular file.
    QFETCH(QString, kind);
    QVERIFY(prefsfolder::ensureExists());
    const QByteArray path = QFile::encodeName(optionsPath());
    const QByteArray good = "ShowScores=true\n";
    if (kind == "fifo") {
        // Opening a named pipe for reading waits for a writer, so this case shows loadOptions does
        // not open it.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(optionsPath()));
    } else if (kind == "device") {
        // A link to /dev/zero never ends, so reading it to the end would never stop.
        QVERIFY(QFile::link("/dev/zero", optionsPath()));
    } else if (kind == "large") {
        // The ';' characters make comments, so the content stays valid; a value of false below
        // shows the 2 MiB file is turned away for its size alone and even its good first line is
        // not used.
        QVERIFY(writeFile(optionsPath(), good + QByteArray(2 * 1024 * 1024, ';')));
    } else {
        QVERIFY(writeFile(m_dir.filePath("elsewhere.ini"), good));
        QVERIFY(QFile::link(m_dir.filePath("elsewhere.ini"), optionsPath()));
    }
    // Only the link to a regular file gives the good line's true; every other kind falls back to
    // the default false.
    QCOMPARE(loadOptions().showScores, kind == "link");
    // The large file and the link are regular files, which a save may replace, so only the three
    // other kinds are saved over here.
    if (kind == "folder" || kind == "device" || kind == "fifo") {
        // Saving leaves them alone too.
        QVERIFY(!saveOptions(changedOptions()));
        // Whatever stood at the path must still not be a regular file; the device case stays a
        // symbolic link, which QFileInfo reports as a link.
        QVERIFY(!QFileInfo(optionsPath()).isFile() || QFileInfo(optionsPath()).isSymLink());
    }
}

void TestBoardOptions::otherFilesUntouched()
{
    QVERIFY(prefsfolder::ensureExists());
    const QString prefs = prefsfolder::filePath(QString::fromLatin1(prefModule::kPrefsFileName));
    const QString words = prefsfolder::filePath(QStringLiteral("tilewiseaiddictionary.txt"));
    // The CRLF line ends make any rewrite of this file show up as a byte difference.
    const QByteArray prefsBytes = "#Window1Position 10,20\r\n#Sound True\r\n";
    const QByteArray wordBytes = "aa\nab\n";
    QVERIFY(writeFile(prefs, prefsBytes));
    QVERIFY(writeFile(words, wordBytes));
    QVERIFY(saveOptions(changedOptions()));
    QVERIFY(saveOptions(Options{}));
    QCOMPARE(readAll(prefs), prefsBytes);
    QCOMPARE(readAll(words), wordBytes);
    // QDir sorts by name and Hidden includes dot files, so exactly these three names prove that
    // saving left no temporary or backup file behind.
    QCOMPARE(
        QDir(prefsfolder::path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList{"tilewiseaid-options.ini", "tilewiseaid.txt", "tilewiseaiddictionary.txt"}));
}

void TestBoardOptions::failedSaveKeepsOldFile()
{
    QVERIFY(saveOptions(changedOptions()));
    const QByteArray old = readAll(optionsPath());
    bool written = true;
    {
        // kDefaultFile is longer than 16 bytes, so the write must fail. The limit is lifted when
        // this scope ends, before the file is read back.
        FileSizeLimit limit(16); // the write fails, as on a full disk
        QVERIFY(limit.active());
        written = saveOptions(Options{});
    }
    QVERIFY(!written);
    // The old file's bytes must be unchanged, so a failed save never leaves a shortened or empty
    // options file.
    QCOMPARE(readAll(optionsPath()), old);
    QCOMPARE(QDir(prefsfolder::path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"tilewiseaid-options.ini"}); // no temporary file left behind
}

QTEST_APPLESS_MAIN(TestBoardOptions)
#include "tst_board_options.moc"

// The preferences file: parsing, loading with its defaults, and the atomic save.
#include "core/file_replace.h"
#include "core/preferences.h"
#include "core/preferences_folder.h"
#include "file_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace prefModule;
using namespace filetest;

namespace {

// Turns each parsed directive into "name|text", so a whole parse can be checked with one QCOMPARE
// against a plain string list and a mismatch prints readably.
QStringList flatten(const QList<directiveClass> &directives)
{
    QStringList out;
    for (const directiveClass &d : directives)
        out << d.name + QLatin1Char('|') + d.text;
    return out;
}

} // namespace

// Each test starts from reset globals and an existing, empty config folder under one temporary
// directory. loadPrefs and savePrefs find their file through XDG_CONFIG_HOME, which the tests
// point at subfolders of that directory.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void parseDirectives_data();
    void parseDirectives();
    void leadingNumber_data();
    void leadingNumber();
    void loadPrefs_data();
    void loadPrefs();
    void loadKeepsUnsetValues();
    void extractDirectives();
    void fileText();
    void saveCreatesFolderAndRoundTrips();
    void saveFailureLeavesOldFile();

private:
    void setConfigHome(const QString &path);
    // The full path the program reads and writes, inside whatever folder XDG_CONFIG_HOME selects
    // at the moment of the call.
    QString prefsPath() const { return prefsfolder::filePath(QString::fromLatin1(kPrefsFileName)); }

    // Lives for the whole run, so files from earlier tests stay in it unless a test removes them;
    // init deletes only the preferences file.
    QTemporaryDir m_dir;
};

// The compare checks that prefsfolder::path() follows the variable as soon as it changes, which
// the save tests rely on when they move the folder in the middle of a test.
void TestPreferences::setConfigHome(const QString &path)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    QCOMPARE(prefsfolder::path(), path);
}

void TestPreferences::initTestCase()
{
    ignoreFileSizeSignal(); // as the program does at start
    QVERIFY(m_dir.isValid());
    setConfigHome(m_dir.filePath("config"));
}

void TestPreferences::init()
{
    // After reset() the globals read 0, 0 and false, as the empty-file row shows, and gDirectives
    // is empty; the loadPrefs rows compare against exactly these.
    reset();
    // Some tests point the folder elsewhere, so each test points it back before making sure it
    // exists.
    setConfigHome(m_dir.filePath("config"));
    QVERIFY(prefsfolder::ensureExists());
    // Without this a file written by the previous test would be loaded, and the no-file row needs
    // it absent.
    QFile::remove(prefsPath());
}

void TestPreferences::parseDirectives_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("directives"); // name|text
    QTest::addRow("empty") << QByteArray() << QStringList{};
    // An empty line ends the directive block even when it is the first line, so nothing after it
    // is read.
    QTest::addRow("first line empty") << QByteArray("\n#Sound True\n") << QStringList{};
    QTest::addRow("written form") << QByteArray("#Window1Position 150,150\n#Sound True\n")
                                  << QStringList{"window1position|150,150", "sound|True"};
    QTest::addRow("no final line end") << QByteArray("#Sound True") << QStringList{"sound|True"};
    QTest::addRow("CRLF") << QByteArray("#A 1\r\n#B 2\r\n") << QStringList{"a|1", "b|2"};
    // A lone CR ends a line just as LF and CRLF do.
    QTest::addRow("CR") << QByteArray("#A 1\r#B 2\r") << QStringList{"a|1", "b|2"};
    QTest::addRow("comments skipped")
        << QByteArray("' a comment\n#A 1\n'another\n#B 2") << QStringList{"a|1", "b|2"};
    QTest::addRow("empty line ends the block")
        << QByteArray("#A 1\n\n#B 2\n") << QStringList{"a|1"};
    QTest::addRow("other line ends the block")
        << QByteArray("#A 1\nplain\n#B 2\n") << QStringList{"a|1"};
    // Only lines starting with '#' or ''' continue the block; a leading blank makes the line an
    // ordinary one.
    QTest::addRow("line starting with a blank ends it") << QByteArray(" #A 1\n") << QStringList{};
    // A directive needs a blank after its name: "#Sound" is dropped, but the block goes on, so "#B
    // 2" is still read.
    QTest::addRow("directive without a blank skipped")
        << QByteArray("#Sound\n#B 2\n") << QStringList{"b|2"};
    // Only the first blank separates name from value; everything after it is the value, so the
    // value keeps one leading and two trailing blanks.
    QTest::addRow("name lowercased, value kept")
        << QByteArray("#SoUnD  True  \n") << QStringList{"sound| True  "};
    QTest::addRow("split at the first blank")
        << QByteArray("#Name a b  c\n") << QStringList{"name|a b  c"};
    QTest::addRow("empty name") << QByteArray("# True\n") << QStringList{"|True"};
    QTest::addRow("empty value") << QByteArray("#Sound \n") << QStringList{"sound|"};
    // The explicit length 7 keeps the NUL byte; the first line starts with neither '#' nor ''', so
    // the block ends at once.
    QTest::addRow("binary garbage") << QByteArray("\xff\x00#A 1\n", 7) << QStringList{};
    // The invalid byte becomes U+FFFD, and reading goes on to the next line.
    QTest::addRow("invalid UTF-8 in a value")
        << QByteArray("#A x\xff\n#B 2\n") << QStringList{QStringLiteral("a|x\uFFFD"), "b|2"};
}

void TestPreferences::parseDirectives()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, directives);
    QCOMPARE(flatten(prefModule::parseDirectives(content)), directives);
}

void TestPreferences::leadingNumber_data()
{
    constexpr qint32 max = std::numeric_limits<qint32>::max();
    constexpr qint32 min = std::numeric_limits<qint32>::min();
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint32>("number");
    QTest::addRow("plain") << "150" << 150;
    QTest::addRow("negative") << "-20" << -20;
    QTest::addRow("plus sign") << "+7" << 7;
    QTest::addRow("leading blanks") << "  40" << 40;
    // Reading stops at the first character that is not a digit, so "12abc" gives 12 and "1.9"
    // gives 1.
    QTest::addRow("trailing text") << "12abc" << 12;
    QTest::addRow("fraction") << "1.9" << 1;
    // Without digits the result is 0, as it is for a lone sign and for an empty field.
    QTest::addRow("no digits") << "abc" << 0;
    QTest::addRow("sign only") << "-" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("largest") << "2147483647" << max;
    QTest::addRow("smallest") << "-2147483648" << min;
    // Values past the qint32 range clamp to its ends rather than wrapping: 2147483648 gives
    // 2147483647.
    QTest::addRow("one too large") << "2147483648" << max;
    QTest::addRow("huge") << "99999999999999999999999999999" << max;
    QTest::addRow("huge negative") << "-99999999999999999999999999999" << min;
    // Leading zeros do not count towards the clamp: 22 digits still give 42.
    QTest::addRow("leading zeros") << "0000000000000000000042" << 42;
}

void TestPreferences::leadingNumber()
{
    QFETCH(QString, field);
    QFETCH(qint32, number);
    QCOMPARE(prefModule::leadingNumber(field), number);
}

void TestPreferences::loadPrefs_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint32>("top");
    QTest::addColumn<qint32>("left");
    QTest::addColumn<bool>("sound");
    // Only a missing file brings the defaults 150, 150 and sound on.
    QTest::addRow("no file: defaults") << false << QByteArray() << 150 << 150 << true;
    // An existing file, even an empty one, leaves the values that reset set (0, 0, false).
    QTest::addRow("empty file") << true << QByteArray() << 0 << 0 << false;
    QTest::addRow("first line empty")
        << true << QByteArray("\n#Window1Position 1,2\n#Sound True\n") << 0 << 0 << false;
    QTest::addRow("sound only") << true << QByteArray("#Sound True\n") << 0 << 0 << true;
    // The first field is the top, the second the left.
    QTest::addRow("top first, left second")
        << true << QByteArray("#Window1Position 100,200\n#Sound False\n") << 100 << 200 << false;
    // With no second field, left keeps its reset value 0.
    QTest::addRow("one field") << true << QByteArray("#Window1Position 40") << 40 << 0 << false;
    QTest::addRow("empty first field")
        << true << QByteArray("#Window1Position ,7") << 0 << 7 << false;
    // Fields after the second are ignored.
    QTest::addRow("extra fields ignored")
        << true << QByteArray("#Window1Position 1,2,3") << 1 << 2 << false;
    QTest::addRow("negative") << true << QByteArray("#Window1Position -20,-5") << -20 << -5
                              << false;
    QTest::addRow("huge numbers clamped")
        << true << QByteArray("#Window1Position 99999999999,-99999999999\r\n")
        << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::min() << false;
    QTest::addRow("names and values in any case")
        << true << QByteArray("#WINDOW1POSITION 5,6\r#sOuNd tRUE\r") << 5 << 6 << true;
    // Sound is on only when the whole value is "true" in any case; here the value is " True", so
    // sound goes off.
    QTest::addRow("blank before True turns sound off")
        << true << QByteArray("#Sound  True\n") << 0 << 0 << false;
    // Any other value switches sound off, and of two directives the later one wins.
    QTest::addRow("other value turns sound off")
        << true << QByteArray("#Sound True\n#Sound yes\n") << 0 << 0 << false;
    QTest::addRow("comment first")
        << true << QByteArray("' saved by hand\n#Sound True\n") << 0 << 0 << true;
    // The empty line ends the block, so the later Window1Position is never applied.
    QTest::addRow("after an empty line ignored")
        << true << QByteArray("#Sound True\n\n#Window1Position 5,5\n") << 0 << 0 << true;
    QTest::addRow("later directive wins")
        << true << QByteArray("#Window1Position 1,2\n#Window1Position 3,4\n") << 3 << 4 << false;
    QTest::addRow("garbage") << true << QByteArray("\xff\xfe\x01garbage\n#Sound True\n") << 0 << 0
                             << false;
    // "x,y" reads as 0 and 0, "#Sound" has no blank and is skipped, and an unknown name changes
    // nothing.
    QTest::addRow("garbage values")
        << true << QByteArray("#Window1Position x,y\n#Sound\n#Colour red\n") << 0 << 0 << false;
}

void TestPreferences::loadPrefs()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(qint32, top);
    QFETCH(qint32, left);
    QFETCH(bool, sound);
    if (exists)
        QVERIFY(writeFile(prefsPath(), content));
    prefModule::loadPrefs();
    QCOMPARE(Window1Top, top);
    QCOMPARE(Window1Left, left);
    QCOMPARE(SoundFlag, sound);
    // loadPrefs keeps the directives it read in gDirectives, exactly what parseDirectives returns
    // for the same bytes, and nothing when there is no file.
    QCOMPARE(flatten(gDirectives), flatten(prefModule::parseDirectives(content)));
}

void TestPreferences::loadKeepsUnsetValues()
{
    QVERIFY(writeFile(prefsPath(), "#Sound True\n"));
    // Set just before loading: a file without Window1Position must leave them as they are.
    Window1Top = 7;
    Window1Left = 8;
    prefModule::loadPrefs();
    QCOMPARE(Window1Top, 7);
    QCOMPARE(Window1Left, 8);
    QVERIFY(SoundFlag);

    // A folder in the file's place cannot be opened: the defaults apply.
    reset();
    QVERIFY(QFile::remove(prefsPath()));
    // The file's path is now a folder, so opening fails as for a missing file and the defaults
    // 150, 150 and sound on apply.
    QVERIFY(QDir().mkpath(prefsPath()));
    prefModule::loadPrefs();
    QCOMPARE(Window1Top, 150);
    QCOMPARE(Window1Left, 150);
    QVERIFY(SoundFlag);
    QVERIFY(QDir().rmdir(prefsPath()));
}

void TestPreferences::extractDirectives()
{
    // No path, a missing file and a folder all return false and add nothing.
    QVERIFY(!prefModule::extractDirectives(std::nullopt));
    QVERIFY(!prefModule::extractDirectives(m_dir.filePath("missing.txt")));
    QVERIFY(!prefModule::extractDirectives(m_dir.path()));
    QVERIFY(gDirectives.isEmpty());

    const QString path = m_dir.filePath("prefs.txt");
    QVERIFY(writeFile(path, "#A 1\n#B 2\n"));
    QVERIFY(prefModule::extractDirectives(path));
    QVERIFY(prefModule::extractDirectives(path)); // appends, never clears
    QCOMPARE(flatten(gDirectives), (QStringList{"a|1", "b|2", "a|1", "b|2"}));

    QVERIFY(writeFile(path, ""));
    QVERIFY(prefModule::extractDirectives(path)); // opened, whatever it held
    QCOMPARE(gDirectives.size(), 4);
}

void TestPreferences::fileText()
{
    // The text is always two LF-ended lines, top before left, with True or False capitalised.
    QCOMPARE(prefsFileText(150, 150, true), QByteArray("#Window1Position 150,150\n#Sound True\n"));
    QCOMPARE(prefsFileText(-20, -5, false), QByteArray("#Window1Position -20,-5\n#Sound False\n"));
    // qint32 min is written in full.
    QCOMPARE(prefsFileText(std::numeric_limits<qint32>::min(), 0, false),
             QByteArray("#Window1Position -2147483648,0\n#Sound False\n"));
}

void TestPreferences::saveCreatesFolderAndRoundTrips()
{
    // Two missing folder levels: savePrefs has to create the whole path.
    setConfigHome(m_dir.filePath("fresh/deeper"));
    QVERIFY(!QFileInfo::exists(prefsfolder::path()));
    SoundFlag = false;
    // The position comes in as arguments, the sound setting from SoundFlag.
    QVERIFY(savePrefs(-20, -5));
    QCOMPARE(readAll(prefsPath()), QByteArray("#Window1Position -20,-5\n#Sound False\n"));

    reset();
    prefModule::loadPrefs();
    QCOMPARE(Window1Top, -20);
    QCOMPARE(Window1Left, -5);
    QVERIFY(!SoundFlag);

    // Whatever the file held before, it then holds exactly the two lines.
    QVERIFY(writeFile(prefsPath(), "' mine\n#Colour red\n#Sound False\nnotes\n"));
    SoundFlag = true;
    QVERIFY(savePrefs(150, 150));
    // Comments, unknown directives and other lines from the old file are not kept.
    QCOMPARE(readAll(prefsPath()), QByteArray("#Window1Position 150,150\n#Sound True\n"));
    // Only the preferences file remains in the folder, with no extra copy left beside it after the
    // replace.
    QCOMPARE(QDir(prefsfolder::path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QString::fromLatin1(kPrefsFileName)});
}

void TestPreferences::saveFailureLeavesOldFile()
{
    // The folder path runs through a regular file.
    const QString blocker = m_dir.filePath("blocker");
    QVERIFY(writeFile(blocker, "keep\n"));
    setConfigHome(blocker + "/config");
    // The folder cannot be made under a regular file, so the save fails and the file in the way
    // keeps its content.
    QVERIFY(!savePrefs(1, 2));
    QCOMPARE(readAll(blocker), QByteArray("keep\n"));

    // A folder stands where the file belongs.
    setConfigHome(m_dir.filePath("config"));
    QVERIFY(QDir().mkpath(prefsPath() + "/inner"));
    // The save fails, and the folder keeps its content.
    QVERIFY(!savePrefs(1, 2));
    QVERIFY(QFileInfo(prefsPath() + "/inner").isDir());
    QVERIFY(QDir(prefsPath()).removeRecursively());

    // A link to a device is not followed into /dev, nor replaced.
    QVERIFY(QFile::link("/dev/null", prefsPath()));
    QVERIFY(!savePrefs(1, 2));
    QCOMPARE(QFileInfo(prefsPath()).symLinkTarget(), QString("/dev/null"));
    QVERIFY(QFile::remove(prefsPath()));

    // The write fails (the file-size limit stops it, also for root): the old file stays.
    const QByteArray old = "#Window1Position 10,20\r\n#Sound True\r\n";
    // The old content uses CRLF, so it differs from anything savePrefs writes.
    QVERIFY(writeFile(prefsPath(), old));
    bool written = true;
    {
        // Limits writes to 8 bytes while in scope, fewer than the two lines savePrefs writes, so
        // the write stops part way.
        FileSizeLimit limit(8);
        QVERIFY(limit.active());
        // The result is kept and checked after the block, once the limit has been lifted.
        written = savePrefs(1, 2);
    }
    QVERIFY(!written);
    QCOMPARE(readAll(prefsPath()), old);
    // The stopped write leaves no partial file beside the old one.
    QCOMPARE(QDir(prefsfolder::path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QString::fromLatin1(kPrefsFileName)});
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"

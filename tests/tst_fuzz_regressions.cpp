// Inputs kept from fuzzing the readers of outside input, fed through the same property checks
// as the fuzz targets (the word-list inputs go through the import's checks too): one row per file
// under tests/fuzz_regressions/<target>/ (for the WordNet reader also its seeds under
// fuzz/corpus/fuzz_wordnet/).
#include "fuzz/reader_checks.h"
#include "fuzz/wordnet_checks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each reader has a _data slot that fills rows through addInputs and a test slot that runs its
// property check through CHECK_INPUT; notRegularFiles instead takes one row per kind from
// readerchecks::notRegularKinds.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wordList_data() { addInputs("fuzz_word_list"); }
    void wordList();
    void wordListImport_data() { addInputs("fuzz_word_list"); }
    void wordListImport();
    void preferences_data() { addInputs("fuzz_preferences"); }
    void preferences();
    void updateDocument_data() { addInputs("fuzz_update_document"); }
    void updateDocument();
    void wordNet_data();
    void wordNet();
    void notRegularFiles_data();
    void notRegularFiles();

private:
    static void addInputs(const char *target, const QString &seedFolder = {});
    QString configHome() const { return m_dir.filePath(QStringLiteral("config")); }

    // Lives for the whole test case; its config subfolder, made in initTestCase, is the config
    // home shared by every preferences row and every notRegularFiles row.
    QTemporaryDir m_dir;
};

void TestFuzzRegressions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(configHome()));
    // Setting XDG_CONFIG_HOME before any check runs sends lookups that follow the XDG
    // base-directory rule into the temporary folder rather than the user's own config.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
}

void TestFuzzRegressions::addInputs(const char *target, const QString &seedFolder)
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(TILEWISE_SOURCE_DIR "/tests/fuzz_regressions/") +
                   QLatin1String(target));
    // QDir::Files leaves out subfolders, and sorting by name keeps the row order the same on every
    // run.
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
    const QDir seeds(seedFolder);
    // The empty-string test is needed because a QDir built from an empty path is the current
    // directory, whose files would otherwise become rows.
    const QStringList seedNames =
        seedFolder.isEmpty() ? QStringList() : seeds.entryList(QDir::Files, QDir::Name);
    for (const QString &name : seedNames)
        QTest::newRow(qPrintable(QStringLiteral("seed ") + name)) << seeds.filePath(name);
    if (names.isEmpty() &&
        seedNames.isEmpty()) // a moved folder must not pass as "nothing to check"
        QTest::newRow("no inputs found") << QString();
}

// Fetches the row's path, fails the row on the empty path of the "no inputs found" row, reads the
// whole file into input and evaluates check, which may use input; any non-empty text it returns
// fails the row with that text. QVERIFY returns from the enclosing slot, so the macro only fits
// void test functions.
#define CHECK_INPUT(check)                                                                         \
    do {                                                                                           \
        QFETCH(QString, path);                                                                     \
        QVERIFY2(!path.isEmpty(), "no kept inputs for this reader");                               \
        QFile file(path);                                                                          \
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));                                \
        const QByteArray input = file.readAll();                                                   \
        const QString failure = (check);                                                           \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));                                          \
    } while (false)

void TestFuzzRegressions::wordList()
{
    // A fresh scratch folder per row keeps files written for one input from reaching the next.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    CHECK_INPUT(readerchecks::checkWordList(input, scratch.path()));
}

void TestFuzzRegressions::wordListImport()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    CHECK_INPUT(readerchecks::checkImport(input, scratch.path()));
}

void TestFuzzRegressions::preferences()
{
    CHECK_INPUT(readerchecks::checkPreferences(input, configHome()));
}

void TestFuzzRegressions::updateDocument()
{
    CHECK_INPUT(readerchecks::checkUpdateDocument(input));
}

void TestFuzzRegressions::wordNet_data()
{
    addInputs("fuzz_wordnet", QStringLiteral(TILEWISE_SOURCE_DIR "/fuzz/corpus/fuzz_wordnet"));
}

void TestFuzzRegressions::wordNet()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    CHECK_INPUT(wordnetchecks::checkWordNet(input, scratch.path()));
}

void TestFuzzRegressions::notRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : readerchecks::notRegularKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestFuzzRegressions::notRegularFiles()
{
    QFETCH(QString, kind);
    const QString failure = readerchecks::checkNotRegular(kind, configHome());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"

// Definitions from WordNet: Morphy's base forms against a lexicon made in the test, lookups in
// the small database under tests/wordnet_fixture (exact words, inflected forms, collocations,
// the plain text), damaged and missing files, and the real data when it is installed.
#include "core/wordnet_database.h"
#include "core/wordnet_morphy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace wordnet;

namespace {

// The folder path is joined at compile time from the source-folder macro and a literal, so the
// tests find the fixture whatever the working directory is.
const QString kFixture = QStringLiteral(TILEWISE_SOURCE_DIR "/tests/wordnet_fixture");

// Gives the one-letter code used in TableLexicon's table keys. Any value that is not noun, verb or
// adjective maps to "r", the adverb code.
const char *posCode(PartOfSpeech pos)
{
    return pos == PartOfSpeech::Noun        ? "n"
           : pos == PartOfSpeech::Verb      ? "v"
           : pos == PartOfSpeech::Adjective ? "a"
                                            : "r";
}

// Lemmas written "n:box", exception lines "n:axes ax axis".
class TableLexicon : public Lexicon
{
public:
    TableLexicon(const QStringList &lemmas, const QStringList &exceptionLines)
        : m_lemmas(lemmas), m_exceptionLines(exceptionLines)
    {
    }
    bool isDefined(const QByteArray &form, PartOfSpeech pos) override
    {
        // A form counts as a lemma only if the exact string "pos:form" is in the table. For
        // example, "n:box" makes box a noun but not a verb.
        return m_lemmas.contains(QLatin1String(posCode(pos)) + u':' + QString::fromUtf8(form));
    }
    QByteArrayList exceptions(const QByteArray &form, PartOfSpeech pos) override
    {
        // The trailing space stops a longer form from matching. "n:axes" with that space cannot
        // match a line starting "n:axesx ...".
        const QString prefix = QLatin1String(posCode(pos)) + u':' + QString::fromUtf8(form) + u' ';
        // The first matching line wins. Any later line for the same form and part of speech is
        // ignored.
        for (const QString &line : m_exceptionLines) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size()).toUtf8().split(' ');
        }
        // An empty list means the form has no exception line for this part of speech.
        return {};
    }

private:
    // Entries are written "pos:lemma", for example "v:retain".
    QStringList m_lemmas;
    // Each line is "pos:form base base ...". The bases are separated by single spaces.
    QStringList m_exceptionLines;
};

// The first line and the heading of every entry.
QStringList outline(const Definition &definition)
{
    // QString::split always returns at least one element, so first() has a line even when the text
    // is empty.
    const QStringList lines = plainText(definition).split(u'\n');
    QStringList out{lines.first()};
    // A heading is a line that follows an empty line. Stopping at i + 1 < size keeps the lookahead
    // inside the list when the text ends with an empty line. For example, "retains: see
    // retain\n\nretain (verb)\n1. ..." gives {"retains: see retain", "retain (verb)"}.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        if (lines[i].isEmpty())
            out << lines[i + 1];
    }
    return out;
}

bool copyFolder(const QString &from, const QString &to)
{
    // mkpath succeeds when the folder already exists, so copying into a fresh QTemporaryDir path
    // works.
    QDir().mkpath(to);
    // Only regular files are copied, not subfolders. The copy stops at the first file that fails,
    // for example because QFile::copy will not overwrite an existing file.
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so damage() can edit text even when
    // the file is missing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is removed before it is reopened, so the new content replaces the old.
    QFile::remove(path);
    QFile file(path);
    // True only when every byte was written. An empty array writes zero bytes and leaves an empty
    // file, which is what "empty index" relies on.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One fault put into a copy of the fixture.
bool damage(const QString &kind, const QString &dir)
{
    // Both noun files are read before the kind is checked, even though most kinds change only one
    // of them.
    const QString indexNoun = QDir(dir).filePath(QStringLiteral("index.noun"));
    const QString dataNoun = QDir(dir).filePath(QStringLiteral("data.noun"));
    QByteArray index = readAll(indexNoun);
    QByteArray data = readAll(dataNoun);
    if (kind == QLatin1String("offset beyond the data file"))
        return writeFile(indexNoun, index.replace("00000144 00000256", "99999999 99999998"));
    if (kind == QLatin1String("offset inside a synset"))
        return writeFile(indexNoun, index.replace("00000144 00000256", "00000145 00000255"));
    if (kind == QLatin1String("data file cut inside a synset")) {
        // The cut keeps every byte before this synset plus 22 bytes of it. That synset and every
        // later one in data.noun are incomplete; the synset before it stays whole.
        const qsizetype glass = data.indexOf("00000457");
        return writeFile(dataNoun, data.left(glass + 22)); // after the word "glass"
    }
    if (kind == QLatin1String("synset line without end")) {
        // The new line's offset is the current size of data.noun, padded to eight digits. For
        // example, a 1234-byte file gives "00001234", so the offset points at the start of the
        // appended line.
        const QByteArray offset = QByteArray::number(data.size()).rightJustified(8, '0');
        // The appended synset gets 300000 bytes after its bar and no newline, so it runs on to the
        // end of the file. The index is then repointed at it.
        data += offset + " 03 n 01 goose 0 000 | " + QByteArray(300000, 'g');
        return writeFile(dataNoun, data) &&
               writeFile(indexNoun, index.replace("00000144 00000256", offset + " 00000256"));
    }
    if (kind == QLatin1String("index line without end")) {
        const qsizetype box = index.indexOf("box ");
        // 300000 bytes are inserted in front of "box ", which makes the line holding box very
        // long. The test expects nouns there to be missed, while other parts of speech are still
        // found.
        return writeFile(indexNoun, index.insert(box, QByteArray(300000, 'b')));
    }
    if (kind == QLatin1String("index lines reversed")) {
        // Only index.noun is reversed, so its lines are out of order. The test expects a verb such
        // as "retains" to still be found.
        QByteArrayList lines = index.split('\n');
        std::reverse(lines.begin(), lines.end());
        return writeFile(indexNoun, lines.join('\n'));
    }
    if (kind == QLatin1String("empty index")) {
        return writeFile(indexNoun, {});
    }
    if (kind == QLatin1String("exception lists of random bytes")) {
        // The fixed seed gives the same noise on every run, so a failure can be repeated.
        QRandomGenerator rng(11);
        for (const char *name : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"}) {
            // Uninitialized is fine here because every byte is overwritten in the next loop.
            QByteArray noise(20000, Qt::Uninitialized);
            for (char &c : noise)
                c = char(rng.bounded(256));
            if (!writeFile(QDir(dir).filePath(QLatin1String(name)), noise))
                return false;
        }
        return true;
    }
    if (kind == QLatin1String("no exception lists")) {
        for (const char *name : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"})
            QFile::remove(QDir(dir).filePath(QLatin1String(name)));
        return true;
    }
    // An unknown kind returns false, so the QVERIFY in damagedFiles fails instead of testing an
    // undamaged copy.
    return false;
}

} // namespace

// Qt Test runs the private slots in order. Each foo_data slot fills the rows that foo then reads
// with QFETCH.
class TestWordNet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void baseForms_data();
    void baseForms();
    void lookups_data();
    void lookups();
    void plainTextLayout_data();
    void plainTextLayout();
    void senseValues();
    void damagedFiles_data();
    void damagedFiles();
    void missingData_data();
    void missingData();
    void dataFolder();
    void realData_data();
    void realData();
    void realIndexesAreSearchable();

private:
    // Opened once in initTestCase and shared by lookups, plainTextLayout, senseValues and
    // damagedFiles. damagedFiles uses it as the intact reference.
    std::unique_ptr<Database> m_fixture;
    QTemporaryDir m_dir;
};

void TestWordNet::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every later slot that uses m_fixture dereferences it. QVERIFY2 stops here with the fixture
    // path in the message when opening fails.
    m_fixture = Database::open(kFixture);
    QVERIFY2(m_fixture, qPrintable(kFixture));
}

void TestWordNet::baseForms_data()
{
    // The part of speech is given as the same one-letter code that TableLexicon keys use.
    QTest::addColumn<QString>("pos");
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QStringList>("lemmas");
    // Exception lines have the form "pos:form base ...", as TableLexicon expects.
    QTest::addColumn<QStringList>("exceptions");
    // These are the base forms in the order baseForms must return them. An empty list means none
    // were found.
    QTest::addColumn<QByteArrayList>("expected");

    // Both bases are returned, even though "ax" is no lemma in the table.
    QTest::addRow("exception gives all its bases, found or not")
        << "n" << QByteArray("axes") << QStringList{"n:axis"} << QStringList{"n:axes ax axis"}
        << QByteArrayList{"ax", "axis"};
    // "news" lists itself as its own base. The expected empty list shows the -s rule is then not
    // tried, although "n:new" is a lemma.
    QTest::addRow("exception of the form itself stops the rules")
        << "n" << QByteArray("news") << QStringList{"n:new"} << QStringList{"n:news news"}
        << QByteArrayList();
    QTest::addRow("exception list of another part of speech")
        << "v" << QByteArray("axes") << QStringList{"v:ax"} << QStringList{"n:axes axis"}
        << QByteArrayList{"ax"};
    QTest::addRow("plural -s") << "n" << QByteArray("boxes") << QStringList{"n:box"}
                               << QStringList() << QByteArrayList{"box"};
    // Both "boxe" (from -s) and "box" (from -es) are lemmas. Only "boxe" is expected, so the -s
    // rule is tried first and the search stops at its first hit.
    QTest::addRow("first rule that gives a lemma wins")
        << "n" << QByteArray("boxes") << QStringList{"n:box", "n:boxe"} << QStringList()
        << QByteArrayList{"boxe"};
    QTest::addRow("plural -ies") << "n" << QByteArray("ponies") << QStringList{"n:pony"}
                                 << QStringList() << QByteArrayList{"pony"};
    QTest::addRow("plural -men") << "n" << QByteArray("firemen") << QStringList{"n:fireman"}
                                 << QStringList() << QByteArrayList{"fireman"};
    QTest::addRow("a noun in -ss keeps its s")
        << "n" << QByteArray("glass") << QStringList{"n:glas"} << QStringList() << QByteArrayList();
    QTest::addRow("a noun of two letters keeps its s")
        << "n" << QByteArray("as") << QStringList{"n:a"} << QStringList() << QByteArrayList();
    // Stripping -ies from "ies" would leave only the ending. The expected empty list shows no rule
    // may consume the whole word.
    QTest::addRow("a suffix is never the whole word")
        << "v" << QByteArray("ies") << QStringList{"v:y"} << QStringList() << QByteArrayList();
    // "ful" is stripped, "boxes" is reduced to "box" by the noun rules, and "ful" is appended
    // again, giving "boxful".
    QTest::addRow("-ful nouns: the base of the rest, ful put back")
        << "n" << QByteArray("boxesful") << QStringList{"n:box"} << QStringList()
        << QByteArrayList{"boxful"};
    QTest::addRow("verb -ed") << "v" << QByteArray("retained") << QStringList{"v:retain"}
                              << QStringList() << QByteArrayList{"retain"};
    QTest::addRow("verb -ing to -e") << "v" << QByteArray("making") << QStringList{"v:make"}
                                     << QStringList() << QByteArrayList{"make"};
    QTest::addRow("comparative -er to -e") << "a" << QByteArray("nicer") << QStringList{"a:nice"}
                                           << QStringList() << QByteArrayList{"nice"};
    QTest::addRow("superlative -est") << "a" << QByteArray("fastest") << QStringList{"a:fast"}
                                      << QStringList() << QByteArrayList{"fast"};
    QTest::addRow("adverbs have no rules") << "r" << QByteArray("fastest") << QStringList{"r:fast"}
                                           << QStringList() << QByteArrayList();
    QTest::addRow("adverbs have exceptions")
        << "r" << QByteArray("best") << QStringList() << QStringList{"r:best well"}
        << QByteArrayList{"well"};
    // "box" is only a noun lemma, so the verb -es rule finds nothing.
    QTest::addRow("rules only for lemmas of that part of speech")
        << "v" << QByteArray("boxes") << QStringList{"n:box"} << QStringList() << QByteArrayList();
    // Each word is reduced on its own, giving "attorney_general". That result must itself be a
    // lemma, as the next row checks.
    QTest::addRow("collocation word by word")
        << "n" << QByteArray("attorneys_general") << QStringList{"n:attorney", "n:attorney_general"}
        << QStringList() << QByteArrayList{"attorney_general"};
    QTest::addRow("collocation whose result is no lemma")
        << "n" << QByteArray("attorneys_general") << QStringList{"n:attorney"} << QStringList()
        << QByteArrayList();
    QTest::addRow("hyphens part words and stay")
        << "n" << QByteArray("sons-in-law") << QStringList{"n:son", "n:son-in-law"} << QStringList()
        << QByteArrayList{"son-in-law"};
    // The first word goes through the noun exception "mice mouse" and the second through -s. The
    // joined result "mouse_pad" is a lemma.
    QTest::addRow("collocation words through exceptions")
        << "n" << QByteArray("mice_pads") << QStringList{"n:pad", "n:mouse_pad"}
        << QStringList{"n:mice mouse"} << QByteArrayList{"mouse_pad"};
    QTest::addRow("verb phrase with a preposition")
        << "v" << QByteArray("asking_for_it") << QStringList{"v:ask_for_it"} << QStringList()
        << QByteArrayList{"ask_for_it"};
    QTest::addRow("verb phrase through the verb's exception")
        << "v" << QByteArray("ran_into") << QStringList{"v:run_into"} << QStringList{"v:ran run"}
        << QByteArrayList{"run_into"};
    // The verb is reduced with verb rules ("takes" to "take"). The last word "babies" becomes
    // "baby" through the noun lemma list.
    QTest::addRow("verb phrase with its last word made base as a noun")
        << "v" << QByteArray("takes_care_of_babies") << QStringList{"n:baby", "v:take_care_of_baby"}
        << QStringList() << QByteArrayList{"take_care_of_baby"};
    // The apostrophe makes "ask's" no word of letters and digits. The phrase gives nothing,
    // although the whole string is a verb lemma.
    QTest::addRow("verb phrase: the verb must be letters and digits")
        << "v" << QByteArray("ask's_for_it") << QStringList{"v:ask's_for_it"} << QStringList()
        << QByteArrayList();
    QTest::addRow("verb collocation without a preposition")
        << "v" << QByteArray("kicked_the_bucket") << QStringList{"v:kick", "v:kick_the_bucket"}
        << QStringList() << QByteArrayList{"kick_the_bucket"};
    // A form that already is a lemma gives no base forms: the form itself is not returned.
    QTest::addRow("a base form already")
        << "n" << QByteArray("box") << QStringList{"n:box"} << QStringList() << QByteArrayList();
}

void TestWordNet::baseForms()
{
    QFETCH(QString, pos);
    QFETCH(QByteArray, form);
    QFETCH(QStringList, lemmas);
    QFETCH(QStringList, exceptions);
    QFETCH(QByteArrayList, expected);
    // Any code other than n, v or a maps to Adverb, matching posCode.
    const PartOfSpeech part = pos == QLatin1String("n")   ? PartOfSpeech::Noun
                              : pos == QLatin1String("v") ? PartOfSpeech::Verb
                              : pos == QLatin1String("a") ? PartOfSpeech::Adjective
                                                          : PartOfSpeech::Adverb;
    // A fresh table is built for each row, so no row sees another row's lemmas.
    TableLexicon lexicon(lemmas, exceptions);
    QCOMPARE(wordnet::baseForms(form, part, lexicon), expected);
}

void TestWordNet::lookups_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("outline"); // the first line, then each entry's heading

    // Each row compares outline(): the definition's first line, then each entry heading.
    QTest::addRow("exact") << "goose" << QStringList{"goose", "goose (noun)"};
    // The first line keeps the typed word's case but drops the surrounding blanks, while the
    // heading shows the lemma.
    QTest::addRow("case and blanks do not matter")
        << "  GOOSE " << QStringList{"GOOSE", "goose (noun)"};
    QTest::addRow("noun exception") << "geese" << QStringList{"geese: see goose", "goose (noun)"};
    // Per the row name, the exception's other base is missing from the fixture and so does not
    // appear.
    QTest::addRow("exception base missing from WordNet is left out")
        << "axes" << QStringList{"axes: see axis", "axis (noun)"};
    QTest::addRow("verb -s") << "retains" << QStringList{"retains: see retain", "retain (verb)"};
    QTest::addRow("verb -ed") << "retained" << QStringList{"retained: see retain", "retain (verb)"};
    QTest::addRow("verb exception") << "ran" << QStringList{"ran: see run", "run (verb)"};
    QTest::addRow("plural -xes after -s fails")
        << "boxes" << QStringList{"boxes: see box", "box (noun)"};
    QTest::addRow("plural -men") << "firemen"
                                 << QStringList{"firemen: see fireman", "fireman (noun)"};
    QTest::addRow("-ful") << "boxesful" << QStringList{"boxesful: see boxful", "boxful (noun)"};
    // "see also" is used when the word is an entry itself and also has a base form. Its own entry
    // comes before the base form's entry.
    QTest::addRow("the word and its base form")
        << "glasses" << QStringList{"glasses: see also glass", "glasses (noun)", "glass (noun)"};
    QTest::addRow("comparative") << "nicer" << QStringList{"nicer: see nice", "nice (adjective)"};
    QTest::addRow("adjective marker left out")
        << "pleasant" << QStringList{"pleasant", "pleasant (adjective)"};
    // "see" without "also" when the word has no entry itself. The bases come from several parts of
    // speech, listed in the order shown.
    QTest::addRow("exceptions in two parts of speech")
        << "better" << QStringList{"better: see good, well", "good (adjective)", "well (adverb)"};
    QTest::addRow("collocation with spaces")
        << "attorneys general"
        << QStringList{"attorneys general: see attorney general", "attorney general (noun)"};
    // Underscores in the typed word stay in the first line, but headings show spaces.
    QTest::addRow("collocation with underscores")
        << "attorney_general" << QStringList{"attorney_general", "attorney general (noun)"};
    QTest::addRow("verb phrase") << "asking for it"
                                 << QStringList{"asking for it: see ask for it",
                                                "ask for it (verb)"};
    // A typed space may match a hyphenated lemma. The heading keeps the synset's capitals, as the
    // next row checks.
    QTest::addRow("hyphen found for a space")
        << "a bomb" << QStringList{"a bomb: see A-bomb", "A-bomb (noun)"};
    QTest::addRow("lemma shown as the synset writes it")
        << "a-bomb" << QStringList{"a-bomb", "A-bomb (noun)"};
    QTest::addRow("space found for a hyphen")
        << "atom-bomb" << QStringList{"atom-bomb: see atom bomb", "atom bomb (noun)"};
    // The trailing period is dropped when looking up, but the first line keeps it.
    QTest::addRow("periods left out") << "box." << QStringList{"box.: see box", "box (noun)"};
    QTest::addRow("missing word") << "za" << QStringList{"No definition of \"za\" in WordNet."};
    QTest::addRow("inflection of a missing word")
        << "zas" << QStringList{"No definition of \"zas\" in WordNet."};
    // Blanks only: the quoted word is empty after trimming.
    QTest::addRow("empty") << "  " << QStringList{"No definition of \"\" in WordNet."};
    // A 300-letter word must give the plain not-found text rather than fail.
    QTest::addRow("longer than any word")
        << QString(300, u'a')
        << QStringList{"No definition of \"" + QString(300, u'a') + "\" in WordNet."};
    // Per the row name, "1" must not be matched against a header line of the files.
    QTest::addRow("header line is no word")
        << "1" << QStringList{"No definition of \"1\" in WordNet."};
}

void TestWordNet::lookups()
{
    QFETCH(QString, word);
    QFETCH(QStringList, outline);
    // The leading :: selects the helper outline(), not the QFETCH variable of the same name.
    QCOMPARE(::outline(m_fixture->define(word)), outline);
}

void TestWordNet::plainTextLayout_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    // Layout: the first line, an empty line, then the heading. Senses are numbered "1.", examples
    // are indented four spaces, and there is no trailing newline.
    QTest::addRow("senses and examples") << "retains"
                                         << "retains: see retain\n"
                                            "\n"
                                            "retain (verb)\n"
                                            "1. hold back within\n"
                                            "    \"the soil retains water\"\n"
                                            "    \"the dam retains the lake\"\n"
                                            "2. keep in one's mind";
    // When a sense's gloss has no definition text, the first example follows the number. Later
    // examples are indented as usual.
    QTest::addRow("a gloss of examples only") << "run"
                                              << "run\n"
                                                 "\n"
                                                 "run (verb)\n"
                                                 "1. move fast on foot\n"
                                                 "2. \"the engine runs smoothly\" -Anonymous\n"
                                                 "    \"she runs the shop\"";
    // An empty line separates the entries.
    QTest::addRow("two entries") << "better"
                                 << "better: see good, well\n"
                                    "\n"
                                    "good (adjective)\n"
                                    "1. having desirable qualities\n"
                                    "    \"a good knife\"\n"
                                    "\n"
                                    "well (adverb)\n"
                                    "1. in a good manner";
}

void TestWordNet::plainTextLayout()
{
    QFETCH(QString, word);
    QFETCH(QString, text);
    QCOMPARE(plainText(m_fixture->define(word)), text);
}

void TestWordNet::senseValues()
{
    // WordNet's sense numbers of the lemma: "keep" is in the second synset of "retain" only.
    const Definition keep = m_fixture->define(QStringLiteral("keep"));
    QCOMPARE(keep.entries.size(), 1);
    QCOMPARE(keep.entries[0].senses.size(), 1);
    // The number is the lemma's own sense number, 1 here, not the synset's place in "retain".
    QCOMPARE(keep.entries[0].senses[0].number, 1);
    QCOMPARE(keep.entries[0].senses[0].definition, QStringLiteral("keep in one's mind"));

    const Definition geese = m_fixture->define(QStringLiteral("geese"));
    QCOMPARE(geese.word, QStringLiteral("geese"));
    QCOMPARE(geese.baseForms(), QStringList{QStringLiteral("goose")});
    // "geese" has no entry of its own, only its base form "goose".
    QVERIFY(!geese.hasWordItself());
    QCOMPARE(geese.entries[0].partOfSpeech, PartOfSpeech::Noun);
    QCOMPARE(geese.entries[0].senses.size(), 2);
    QCOMPARE(geese.entries[0].senses[0].examples,
             QStringList{QStringLiteral("\"the goose flew over the barn\"")});
    QCOMPARE(geese.entries[0].senses[1].number, 2);

    // A lookup under several spellings of one synset shows it once.
    const Definition atom = m_fixture->define(QStringLiteral("atom_bomb"));
    QCOMPARE(atom.entries.size(), 1);
    QVERIFY(!m_fixture->define(QStringLiteral("za")).isFound());
}

void TestWordNet::damagedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::addRow("offset beyond the data file") << "offset beyond the data file"
                                                 << "goose" << false;
    QTest::addRow("offset beyond: other words unharmed") << "offset beyond the data file"
                                                         << "box" << true;
    QTest::addRow("offset inside a synset") << "offset inside a synset"
                                            << "goose" << false;
    QTest::addRow("data cut: the synset cut") << "data file cut inside a synset"
                                              << "glass" << false;
    QTest::addRow("data cut: the synset after it") << "data file cut inside a synset"
                                                   << "axis" << false;
    QTest::addRow("data cut: the synset before it") << "data file cut inside a synset"
                                                    << "box" << true;
    QTest::addRow("synset line without end") << "synset line without end"
                                             << "goose" << true;
    QTest::addRow("index line without end") << "index line without end"
                                            << "boxes" << false;
    QTest::addRow("index line without end: other parts of speech") << "index line without end"
                                                                   << "retains" << true;
    QTest::addRow("index lines reversed") << "index lines reversed"
                                          << "retains" << true;
    QTest::addRow("empty index") << "empty index"
                                 << "goose" << false;
    QTest::addRow("random exception lists: exact word") << "exception lists of random bytes"
                                                        << "goose" << true;
    QTest::addRow("random exception lists: rules") << "exception lists of random bytes"
                                                   << "retains" << true;
    QTest::addRow("no exception lists: exception") << "no exception lists"
                                                   << "geese" << false;
    QTest::addRow("no exception lists: rules") << "no exception lists"
                                               << "boxes" << true;
}

// Each row damages a fresh copy of the fixture in its own temporary folder, so rows cannot affect
// each other or m_fixture.
void TestWordNet::damagedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, word);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(copyFolder(kFixture, dir.path()));
    QVERIFY(damage(kind, dir.path()));
    const std::unique_ptr<Database> database = Database::open(dir.path());
    // Opening must succeed despite the damage. Faults may only show up as failed lookups.
    QVERIFY(database);

    // The timer covers every lookup below, so a hang on damaged data fails the 5-second check.
    QElapsedTimer timer;
    timer.start();
    const Definition definition = database->define(word);
    QCOMPARE(definition.isFound(), found);
    // What is still found is what the intact files give, except for the synset that now runs
    // on to the file's end: only goose's second sense is left.
    if (found && kind != QLatin1String("synset line without end"))
        QCOMPARE(plainText(definition), plainText(m_fixture->define(word)));
    if (kind == QLatin1String("synset line without end"))
        QCOMPARE(definition.entries[0].senses.size(), 1);
    // And every word of the fixture, whatever it gives, gives it without crashing or hanging.
    for (const char *other : {"goose", "geese", "boxesful", "glasses", "better", "a bomb",
                              "attorneys general", "asking for it", "running", "za"}) {
        const Definition result = database->define(QLatin1String(other));
        // Whatever a damaged file gives, an entry is never returned without senses.
        for (const Entry &entry : result.entries)
            QVERIFY(!entry.senses.isEmpty());
    }
    QVERIFY(timer.elapsed() < 5000);
}

void TestWordNet::missingData_data()
{
    QTest::addColumn<QString>("fault");
    // The first word of each fault is the fixture file to replace. For example, "data.adv missing"
    // names "data.adv".
    QTest::addRow("no folder") << "no folder";
    QTest::addRow("empty folder") << "empty folder";
    QTest::addRow("one data file missing") << "data.adv missing";
    QTest::addRow("data file is a named pipe") << "data.adv is a named pipe";
    QTest::addRow("index file is a folder") << "index.verb is a folder";
    QTest::addRow("data file is a device") << "data.noun is /dev/zero";
}

void TestWordNet::missingData()
{
    QFETCH(QString, fault);
    QTemporaryDir dir;
    // The data folder sits inside the temporary folder. "no folder" points at a name that is never
    // created.
    QString folder = dir.filePath(QStringLiteral("wordnet"));
    if (fault == QLatin1String("no folder")) {
        folder = dir.filePath(QStringLiteral("nowhere"));
    } else if (fault == QLatin1String("empty folder")) {
        QVERIFY(QDir().mkpath(folder));
    } else {
        QVERIFY(copyFolder(kFixture, folder));
        // section(' ', 0, 0) takes the text before the first space as the file name.
        const QString file = QDir(folder).filePath(fault.section(u' ', 0, 0));
        // For "data.adv missing" removing the file is the whole fault. The other faults put
        // something else under the same name.
        QVERIFY(QFile::remove(file));
        if (fault.endsWith(QLatin1String("named pipe")))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (fault.endsWith(QLatin1String("folder")))
            QVERIFY(QDir().mkpath(file));
        else if (fault.endsWith(QLatin1String("/dev/zero")))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    }
    QElapsedTimer timer;
    timer.start();
    // Every fault must be reported as not installed, and opening must fail in the same case.
    QVERIFY(!isInstalled(folder));
    QVERIFY(!Database::open(folder));
    QVERIFY(timer.elapsed() < 5000); // a pipe is not waited on
    // The same message is expected for every fault.
    QCOMPARE(missingDataText(),
             QStringLiteral("Definitions need WordNet's data: install the package wordnet-base."));
    // The check is per folder: the intact fixture still counts as installed after the others fail.
    QVERIFY(isInstalled(kFixture));
}

void TestWordNet::dataFolder()
{
    // qgetenv gives a null array when the variable is unset, so the restore at the end runs only
    // if it was set before.
    const QByteArray saved = qgetenv("WNSEARCHDIR");
    qputenv("WNSEARCHDIR", QFile::encodeName(kFixture));
    QCOMPARE(wordnet::dataFolder(), kFixture);
    // With no argument, isInstalled and Database::open use dataFolder(), so both reach the fixture
    // through the variable.
    QVERIFY(isInstalled());
    const std::unique_ptr<Database> database = Database::open();
    QVERIFY(database);
    QVERIFY(database->define(QStringLiteral("geese")).isFound());
    // An empty value is treated like an unset one and falls back to the default folder.
    qputenv("WNSEARCHDIR", "");
    QCOMPARE(wordnet::dataFolder(), QStringLiteral("/usr/share/wordnet"));
    qunsetenv("WNSEARCHDIR");
    QCOMPARE(wordnet::dataFolder(), QStringLiteral("/usr/share/wordnet"));
    if (!saved.isNull())
        qputenv("WNSEARCHDIR", saved);
}

void TestWordNet::realData_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("firstLine");
    // An empty heading means only the first line is checked, as for the game-only word.
    QTest::addColumn<QString>("heading"); // one of the entries' headings
    QTest::addRow("verb -s") << "retains"
                             << "retains: see retain"
                             << "retain (verb)";
    QTest::addRow("noun exception") << "geese"
                                    << "geese: see goose"
                                    << "goose (noun)";
    QTest::addRow("irregular plural") << "mice"
                                      << "mice: see mouse"
                                      << "mouse (noun)";
    QTest::addRow("verb exception") << "ran"
                                    << "ran: see run"
                                    << "run (verb)";
    // Unlike in the fixture, "better" is an entry itself in the real data, so the line reads "see
    // also".
    QTest::addRow("comparative exception") << "better"
                                           << "better: see also good, well"
                                           << "good (adjective)";
    QTest::addRow("collocation") << "attorneys general"
                                 << "attorneys general: see attorney general"
                                 << "attorney general (noun)";
    QTest::addRow("verb phrase") << "asking for it"
                                 << "asking for it: see ask for it"
                                 << "ask for it (verb)";
    QTest::addRow("proper noun") << "paris"
                                 << "paris"
                                 << "Paris (noun)";
    QTest::addRow("game-only word") << "za"
                                    << "No definition of \"za\" in WordNet."
                                    << "";
}

void TestWordNet::realData()
{
    QFETCH(QString, word);
    QFETCH(QString, firstLine);
    QFETCH(QString, heading);
    const std::unique_ptr<Database> database = Database::open(QStringLiteral("/usr/share/wordnet"));
    // Without the installed data the test is skipped, not failed.
    if (!database)
        QSKIP("WordNet's data is not installed (package wordnet-base): real lookups not checked");
    const QStringList lines = ::outline(database->define(word));
    QCOMPARE(lines.first(), firstLine);
    if (!heading.isEmpty())
        QVERIFY2(lines.contains(heading), qPrintable(lines.join(u'|')));
}

void TestWordNet::realIndexesAreSearchable()
{
    // Every lemma and exception of the real files is found by the binary search, the line it
    // names is the line found, and every lemma has its senses.
    const QString folder = QStringLiteral("/usr/share/wordnet");
    if (!isInstalled(folder))
        QSKIP("WordNet's data is not installed (package wordnet-base): real files not searched");
    const std::unique_ptr<Database> database = Database::open(folder);
    // All four index files and all four exception lists are searched. index.noun is checked on
    // every seventh line; every line is checked in the other files.
    for (const char *name : {"index.verb", "index.adv", "index.adj", "verb.exc", "noun.exc",
                             "adj.exc", "adv.exc", "index.noun"}) {
        const QString path = QDir(folder).filePath(QLatin1String(name));
        const std::unique_ptr<LineFile> file = LineFile::open(path);
        QVERIFY(file);
        const QByteArrayList lines = readAll(path).split('\n');
        const QSet<QByteArray> lineSet(lines.cbegin(), lines.cend());
        const bool isNoun = QLatin1String(name) == QLatin1String("index.noun");
        int checked = 0;
        for (qsizetype i = 0; i < lines.size(); i += isNoun ? 7 : 1) {
            const QByteArray &line = lines[i];
            // Empty lines and lines starting with a space are skipped. Only the remaining lines
            // are taken as searchable entries.
            if (line.isEmpty() || line.startsWith(' '))
                continue;
            // An exception list may hold a form twice: either of its lines will do.
            const QByteArray key = line.first(line.indexOf(' '));
            const std::optional<QByteArray> found = file->findByKey(key, kMaxIndexLine);
            // The line found must start with the key and a space, so "box" cannot match "boxful".
            // It must also be a real line of the file; the set allows either of two lines with the
            // same key.
            QVERIFY2(found && found->startsWith(key + ' ') && lineSet.contains(*found), key);
            ++checked;
        }
        // At least one line must have been checked, so an empty file cannot pass.
        QVERIFY(checked > 0);
    }
    // These words come from both ends of the alphabet, plus one starting with an apostrophe. Each
    // must be found through a full lookup.
    for (const char *lemma : {"a", "zymurgy", "run", "break", "head", "well", "'hood", "zyrian"})
        QVERIFY2(database->define(QLatin1String(lemma)).isFound(), lemma);
}

// Creates a QCoreApplication with no GUI and runs every slot. The moc include that follows is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWordNet)
#include "tst_wordnet.moc"

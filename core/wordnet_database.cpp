#include "core/wordnet_database.h"

#include "core/wordnet_morphy.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <optional>

namespace wordnet {

namespace {

// No lemma of WordNet 3.0 is longer than 71 bytes; WordNet's own tools stop at 256.
constexpr qsizetype kMaxWordBytes = 256;
// Bounds on the work of one lookup, whatever the files hold: WordNet 3.0 needs at most a few
// base forms and about a hundred synsets for a word.
constexpr qsizetype kMaxExceptionBases = 8;
constexpr int kMaxSynsetReads = 400;
// The first steps of the binary searches, kept for the life of the database: at most 1023
// lines of each index and exception file, under a megabyte in all once every one is met.
constexpr int kKeptSearchSteps = 10;
constexpr qsizetype kMaxSynsetBytes = 2 * 1024 * 1024;

int indexOf(PartOfSpeech pos)
{
    return int(pos);
}

QString filePath(const QString &folder, const QString &prefix, PartOfSpeech pos,
                 const QString &suffix = {})
{
    return QDir(folder).filePath(prefix + fileSuffix(pos) + suffix);
}

// The form in which WordNet stores a word: lower case, "_" between words. Empty when the word
// cannot be in WordNet at all.
QByteArray storedForm(const QString &word)
{
    QByteArray form = word.simplified().toLower().replace(u' ', u'_').toUtf8();
    if (form.size() > kMaxWordBytes)
        return {};
    for (const char c : form) {
        if (uchar(c) < 0x20 || c == 0x7f)
            return {};
    }
    return form;
}

// The strings that WordNet's search tries for one form, as its library does: the form itself,
// "_" and "-" exchanged both ways, both taken out, periods taken out ("oct." finds "oct").
QByteArrayList searchVariants(const QByteArray &form)
{
    QByteArrayList variants{form};
    const auto add = [&variants](const QByteArray &variant) {
        if (!variant.isEmpty() && !variants.contains(variant))
            variants << variant;
    };
    add(QByteArray(form).replace('_', '-'));
    add(QByteArray(form).replace('-', '_'));
    add(QByteArray(form).replace('_', "").replace('-', ""));
    add(QByteArray(form).replace('.', ""));
    return variants;
}

// One lookup: what it reads from the index and exception files is kept until it ends, so
// that Morphy's questions and the final reading of senses search each line once.
class Lookup : public Lexicon
{
public:
    explicit Lookup(const std::array<Database::Files, 4> &files) : m_files(files) {}

    QList<IndexRecord> lemmasOf(const QByteArray &form, PartOfSpeech pos);
    bool isDefined(const QByteArray &form, PartOfSpeech pos) override
    {
        return !lemmasOf(form, pos).isEmpty();
    }
    QByteArrayList exceptions(const QByteArray &form, PartOfSpeech pos) override;
    std::optional<SynsetRecord> synset(qint64 offset, PartOfSpeech pos);

private:
    const std::optional<IndexRecord> &indexRecord(const QByteArray &form, PartOfSpeech pos);

    const std::array<Database::Files, 4> &m_files;
    QHash<QByteArray, std::optional<IndexRecord>> m_index[4];
    QHash<QByteArray, QByteArrayList> m_exceptions[4];
    int m_synsetReads = 0;
    qsizetype m_synsetBytes = 0;
};

const std::optional<IndexRecord> &Lookup::indexRecord(const QByteArray &form, PartOfSpeech pos)
{
    QHash<QByteArray, std::optional<IndexRecord>> &known = m_index[indexOf(pos)];
    auto it = known.find(form);
    if (it == known.end()) {
        std::optional<IndexRecord> record;
        if (const std::optional<QByteArray> line =
                m_files[indexOf(pos)].index->findByKey(form, kMaxIndexLine))
            record = parseIndexLine(*line, pos);
        it = known.insert(form, std::move(record));
    }
    return *it;
}

QList<IndexRecord> Lookup::lemmasOf(const QByteArray &form, PartOfSpeech pos)
{
    QList<IndexRecord> records;
    for (const QByteArray &variant : searchVariants(form)) {
        if (const std::optional<IndexRecord> &record = indexRecord(variant, pos))
            records << *record;
    }
    return records;
}

QByteArrayList Lookup::exceptions(const QByteArray &form, PartOfSpeech pos)
{
    const LineFile *file = m_files[indexOf(pos)].exceptions.get();
    if (!file)
        return {};
    QHash<QByteArray, QByteArrayList> &known = m_exceptions[indexOf(pos)];
    auto it = known.find(form);
    if (it == known.end()) {
        QByteArrayList bases;
        if (const std::optional<QByteArray> line = file->findByKey(form, kMaxIndexLine))
            bases = exceptionBases(*line).mid(0, kMaxExceptionBases);
        it = known.insert(form, bases);
    }
    return *it;
}

std::optional<SynsetRecord> Lookup::synset(qint64 offset, PartOfSpeech pos)
{
    if (++m_synsetReads > kMaxSynsetReads || m_synsetBytes > kMaxSynsetBytes)
        return std::nullopt;
    const std::optional<QByteArray> line = m_files[indexOf(pos)].data->lineAt(offset, kMaxDataLine);
    if (!line)
        return std::nullopt;
    m_synsetBytes += line->size();
    return parseDataLine(*line, offset, pos);
}

// The lemma as the synset writes it ("Paris" for "paris"), spaces between words.
QString shownLemma(const QByteArray &lemma, const SynsetRecord &synset)
{
    QByteArray shown = lemma;
    for (const QByteArray &word : synset.words) {
        if (word.toLower() == lemma) {
            shown = word;
            break;
        }
    }
    return QString::fromUtf8(shown).replace(u'_', u' ');
}

} // namespace

QString dataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("WNSEARCHDIR");
    return fromEnvironment.isEmpty() ? QStringLiteral("/usr/share/wordnet") : fromEnvironment;
}

bool isInstalled(const QString &folder)
{
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        if (!LineFile::open(filePath(folder, QStringLiteral("index."), pos)) ||
            !LineFile::open(filePath(folder, QStringLiteral("data."), pos)))
            return false;
    }
    return true;
}

QString missingDataText()
{
    return QStringLiteral("Definitions need WordNet's data: install the package %1.")
        .arg(QLatin1String(kDataPackage));
}

std::unique_ptr<Database> Database::open(const QString &folder)
{
    std::unique_ptr<Database> database(new Database);
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        Files &files = database->m_files[indexOf(pos)];
        files.index = LineFile::open(filePath(folder, QStringLiteral("index."), pos));
        files.data = LineFile::open(filePath(folder, QStringLiteral("data."), pos));
        if (!files.index || !files.data)
            return nullptr;
        files.exceptions = LineFile::open(filePath(folder, QString(), pos, QStringLiteral(".exc")));
        files.index->keepFirstSteps(kKeptSearchSteps);
        if (files.exceptions)
            files.exceptions->keepFirstSteps(kKeptSearchSteps);
    }
    return database;
}

Database::~Database() = default;

Definition Database::define(const QString &word) const
{
    Definition definition{word.simplified(), {}};
    const QByteArray form = storedForm(word);
    if (form.isEmpty())
        return definition;
    Lookup lookup(m_files);
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        QSet<QByteArray> lemmasSeen;
        QSet<qint64> synsetsSeen; // a synset is shown once, under the first lemma that has it
        const QByteArrayList forms = QByteArrayList{form} + baseForms(form, pos, lookup);
        for (const QByteArray &candidate : forms) {
            for (const IndexRecord &record : lookup.lemmasOf(candidate, pos)) {
                if (lemmasSeen.contains(record.lemma))
                    continue;
                lemmasSeen.insert(record.lemma);
                Entry entry{pos, {}, {}};
                for (qsizetype i = 0; i < record.synsetOffsets.size(); ++i) {
                    const qint64 offset = record.synsetOffsets[i];
                    if (synsetsSeen.contains(offset))
                        continue;
                    synsetsSeen.insert(offset);
                    const std::optional<SynsetRecord> synset = lookup.synset(offset, pos);
                    if (!synset)
                        continue;
                    if (entry.senses.isEmpty())
                        entry.lemma = shownLemma(record.lemma, *synset);
                    entry.senses << Sense{int(i + 1), synset->definition, synset->examples};
                }
                if (!entry.senses.isEmpty())
                    definition.entries << entry;
            }
        }
    }
    return definition;
}

} // namespace wordnet

#include "core/wordnet_records.h"

namespace wordnet {

namespace {

// Fields separated by one space each, read from left to right.
class Fields
{
public:
    explicit Fields(QByteArrayView line) : m_line(line) {}

    std::optional<QByteArrayView> next()
    {
        if (m_at > m_line.size())
            return std::nullopt;
        qsizetype space = m_line.indexOf(' ', m_at);
        if (space < 0)
            space = m_line.size();
        const QByteArrayView field = m_line.sliced(m_at, space - m_at);
        m_at = space + 1;
        return field;
    }

    // A number of at most maxDigits digits in the given base.
    std::optional<qint64> number(int base, int maxDigits)
    {
        const std::optional<QByteArrayView> field = next();
        if (!field || field->isEmpty() || field->size() > maxDigits)
            return std::nullopt;
        qint64 value = 0;
        for (const char c : *field) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            value = value * base + digit;
        }
        return value;
    }

    // Passes count fields, whatever they hold (a synset has up to hundreds of pointer fields).
    bool skip(qint64 count)
    {
        const char *const begin = m_line.data();
        const qsizetype size = m_line.size();
        for (qint64 i = 0; i < count; ++i) {
            if (m_at > size)
                return false;
            while (m_at < size && begin[m_at] != ' ')
                ++m_at;
            ++m_at;
        }
        return true;
    }

    QByteArrayView rest() const
    {
        return m_at <= m_line.size() ? m_line.sliced(m_at) : QByteArrayView();
    }

private:
    QByteArrayView m_line;
    qsizetype m_at = 0;
};

// Offsets are eight digits in WordNet 3.0; ten leave room without risk of overflow.
constexpr int kOffsetDigits = 10;
constexpr int kCountDigits = 5;

bool isSynsetType(QByteArrayView type, PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun:
        return type == "n";
    case PartOfSpeech::Verb:
        return type == "v";
    case PartOfSpeech::Adjective:
        return type == "a" || type == "s"; // a head synset or a satellite
    case PartOfSpeech::Adverb:
        return type == "r";
    }
    return false;
}

const char *indexPosField(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun:
        return "n";
    case PartOfSpeech::Verb:
        return "v";
    case PartOfSpeech::Adjective:
        return "a";
    case PartOfSpeech::Adverb:
        return "r";
    }
    return "";
}

// An adjective may carry a syntactic marker, such as "galore(ip)".
QByteArray withoutMarker(QByteArrayView word)
{
    const qsizetype open = word.indexOf('(');
    if (open > 0 && word.endsWith(')'))
        return word.first(open).toByteArray();
    return word.toByteArray();
}

} // namespace

QString partOfSpeechName(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun:
        return QStringLiteral("noun");
    case PartOfSpeech::Verb:
        return QStringLiteral("verb");
    case PartOfSpeech::Adjective:
        return QStringLiteral("adjective");
    case PartOfSpeech::Adverb:
        return QStringLiteral("adverb");
    }
    return {};
}

QString fileSuffix(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun:
        return QStringLiteral("noun");
    case PartOfSpeech::Verb:
        return QStringLiteral("verb");
    case PartOfSpeech::Adjective:
        return QStringLiteral("adj");
    case PartOfSpeech::Adverb:
        return QStringLiteral("adv");
    }
    return {};
}

std::optional<IndexRecord> parseIndexLine(QByteArrayView line, PartOfSpeech pos)
{
    // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
    Fields fields(line);
    IndexRecord record;
    const std::optional<QByteArrayView> lemma = fields.next();
    if (!lemma || lemma->isEmpty())
        return std::nullopt;
    record.lemma = lemma->toByteArray();
    if (fields.next() != QByteArrayView(indexPosField(pos)))
        return std::nullopt;
    const std::optional<qint64> synsets = fields.number(10, kCountDigits);
    const std::optional<qint64> pointers = fields.number(10, kCountDigits);
    if (!synsets || !pointers || !fields.skip(*pointers))
        return std::nullopt;
    // WordNet's own library takes the number of offsets from the second count.
    const std::optional<qint64> senses = fields.number(10, kCountDigits);
    const std::optional<qint64> tagged = fields.number(10, kCountDigits);
    if (!senses || !tagged)
        return std::nullopt;
    for (qint64 i = 0; i < *senses; ++i) {
        const std::optional<qint64> offset = fields.number(10, kOffsetDigits);
        if (!offset)
            return std::nullopt;
        record.synsetOffsets << *offset;
    }
    return record;
}

std::optional<SynsetRecord> parseDataLine(QByteArrayView line, qint64 offset, PartOfSpeech pos)
{
    // synset_offset lex_filenum ss_type w_cnt word lex_id [word lex_id...] p_cnt [ptr...]
    // [frames...] | gloss
    Fields fields(line);
    if (fields.number(10, kOffsetDigits) != offset || !fields.number(10, kCountDigits))
        return std::nullopt;
    const std::optional<QByteArrayView> type = fields.next();
    if (!type || !isSynsetType(*type, pos))
        return std::nullopt;
    SynsetRecord record;
    const std::optional<qint64> wordCount = fields.number(16, 2);
    if (!wordCount)
        return std::nullopt;
    for (qint64 i = 0; i < *wordCount; ++i) {
        const std::optional<QByteArrayView> word = fields.next();
        if (!word || word->isEmpty() || !fields.number(16, 2))
            return std::nullopt;
        record.words << withoutMarker(*word);
    }
    // Each pointer: symbol, target offset, part of speech, source/target word numbers.
    const std::optional<qint64> pointers = fields.number(10, kCountDigits);
    if (!pointers || !fields.skip(*pointers * 4))
        return std::nullopt;
    if (pos == PartOfSpeech::Verb) {
        // Each sentence frame: "+", frame number, word number.
        const std::optional<qint64> frames = fields.number(10, kCountDigits);
        if (!frames || !fields.skip(*frames * 3))
            return std::nullopt;
    }
    if (fields.next() != QByteArrayView("|"))
        return std::nullopt;
    splitGloss(QString::fromUtf8(fields.rest().trimmed()), &record.definition, &record.examples);
    return record;
}

void splitGloss(QStringView gloss, QString *definition, QStringList *examples)
{
    // An example starts with a quote at the start of the gloss or after "; ". What follows its
    // closing quote up to the next example (an attribution such as "-Shakespeare") stays with it.
    const auto cleaned = [](QStringView text) {
        text = text.trimmed();
        if (text.endsWith(u';'))
            text.chop(1);
        return text.trimmed().toString();
    };
    const auto nextStart = [gloss](qsizetype from) {
        for (qsizetype quote = gloss.indexOf(u'"', from); quote >= 0;
             quote = gloss.indexOf(u'"', quote + 1)) {
            if (quote == 0 || (quote >= 2 && gloss[quote - 2] == u';' && gloss[quote - 1] == u' '))
                return quote;
        }
        return gloss.size();
    };
    qsizetype start = nextStart(0);
    *definition = cleaned(gloss.first(start));
    examples->clear();
    while (start < gloss.size()) {
        const qsizetype end = nextStart(start + 1);
        QString example = cleaned(gloss.sliced(start, end - start));
        if (!example.isEmpty())
            *examples << std::move(example);
        start = end;
    }
}

QByteArrayList exceptionBases(QByteArrayView line)
{
    QByteArrayList bases = line.toByteArray().simplified().split(' ');
    bases.removeFirst();
    bases.removeAll(QByteArray());
    return bases;
}

} // namespace wordnet

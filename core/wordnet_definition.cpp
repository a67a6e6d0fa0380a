/*
 * Turns a Definition into the text the program shows. comparable() folds case and the "_" or space
 * difference, so baseForms and hasWordItself can tell the asked word from other lemmas. plainText
 * uses both to choose its first line, then lists each entry's numbered senses with their examples
 * indented four spaces.
 */
#include "core/wordnet_definition.h"

namespace wordnet {

namespace {

// Lemmas and words compare ignoring case and whether words are joined by spaces or "_".
QString comparable(const QString &text)
{
    // "_" becomes a space before simplified(), so "attorney_general" and "Attorney  general" both
    // give "attorney general".
    return QString(text).replace(u'_', u' ').simplified().toCaseFolded();
}

constexpr QLatin1StringView kExampleIndent("    ");

} // namespace

QStringList Definition::baseForms() const
{
    const QString self = comparable(word);
    QStringList bases;
    QStringList seen;
    for (const Entry &entry : entries) {
        const QString key = comparable(entry.lemma);
        // Keys are compared folded, so "Retain" and "retain" count once; the first spelling met is
        // the one kept.
        if (key != self && !seen.contains(key)) {
            seen << key;
            bases << entry.lemma;
        }
    }
    return bases;
}

bool Definition::hasWordItself() const
{
    const QString self = comparable(word);
    for (const Entry &entry : entries) {
        if (comparable(entry.lemma) == self)
            return true;
    }
    return false;
}

QString plainText(const Definition &definition)
{
    if (!definition.isFound())
        return noDefinitionText(definition.word);
    QStringList lines;
    const QStringList bases = definition.baseForms();
    // For "retains" with only a "retain" entry this gives "retains: see retain"; with an entry
    // under "retains" as well, "see also".
    if (bases.isEmpty())
        lines << definition.word;
    else if (definition.hasWordItself())
        lines << definition.word + QStringLiteral(": see also ") + bases.join(QStringLiteral(", "));
    else
        lines << definition.word + QStringLiteral(": see ") + bases.join(QStringLiteral(", "));
    for (const Entry &entry : definition.entries) {
        lines << QString();
        lines << QStringLiteral("%1 (%2)").arg(entry.lemma, partOfSpeechName(entry.partOfSpeech));
        for (const Sense &sense : entry.senses) {
            QStringList examples = sense.examples;
            // A gloss of examples only starts on the number's line.
            const QString first = !sense.definition.isEmpty() || examples.isEmpty()
                                      ? sense.definition
                                      : examples.takeFirst();
            lines << QStringLiteral("%1. %2").arg(sense.number).arg(first);
            for (const QString &example : examples)
                lines << kExampleIndent + example;
        }
    }
    return lines.join(u'\n');
}

QString noDefinitionText(const QString &word)
{
    return QStringLiteral("No definition of \"%1\" in WordNet.").arg(word.simplified());
}

} // namespace wordnet

#include "core/word_check.h"

#include "core/letter_pool.h"

namespace wordcheck {

namespace {

const QString *findIgnoringCase(const QStringList &rows, const QString &word)
{
    for (const QString &row : rows) {
        // Case folding maps each UTF-16 unit to one unit: texts of different sizes differ.
        if (row.size() == word.size() && row.compare(word, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

Result checkWord(const QString &typed, const QString &letters, const QStringList &candidates,
                 const QStringList &results)
{
    // The letters come first: a word that is also no dictionary word is missing letters.
    if (!letterPoolTest(typed, letters))
        return {Verdict::MissingLetters, {}};
    const QString *found = findIgnoringCase(candidates, typed);
    if (!found)
        return {Verdict::NotInDictionary, {}};
    if (findIgnoringCase(results, *found))
        return {Verdict::Duplicate, {}};
    return {Verdict::Good, *found};
}

QString verdictText(Verdict verdict, const QString &selectedLetter)
{
    switch (verdict) {
    case Verdict::MissingLetters:
        return QStringLiteral("Missing Letters!");
    case Verdict::NotInDictionary:
        return QStringLiteral("Not in '") + selectedLetter + QStringLiteral("' Dictionary!");
    case Verdict::Duplicate:
        return QStringLiteral("Duplicate Word!");
    case Verdict::Good:
        return QStringLiteral("Good Word!");
    }
    return {};
}

} // namespace wordcheck

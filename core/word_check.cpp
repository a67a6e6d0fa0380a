#include "core/word_check.h"

#include "core/letter_pool.h"

#include <algorithm>

namespace wordcheck {

qsizetype findIgnoringCase(const wordstore::WordSelection &rows, const QString &word)
{
    QByteArray asciiWord;
    const bool ascii =
        std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        asciiWord = word.toLatin1();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QByteArrayView row = rows.rowBytes(i);
        // Case folding maps each UTF-16 unit to one unit: texts of different sizes differ. A
        // unit takes one to three bytes of a row.
        if (row.size() < word.size() || row.size() > 3 * word.size())
            continue;
        if (ascii && row.size() == word.size() &&
            QByteArrayView(asciiWord).compare(row, Qt::CaseInsensitive) == 0)
            return i;
        if (ascii && std::all_of(row.begin(), row.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            continue; // both ASCII and not equal
        const QString text = rows.word(i);
        if (text.size() == word.size() && text.compare(word, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Result checkWord(const QString &typed, const QString &letters,
                 const wordstore::WordSelection &candidates,
                 const wordstore::WordSelection &results)
{
    // The letters come first: a word that is also no dictionary word is missing letters.
    if (!letterPoolTest(typed, letters))
        return {Verdict::MissingLetters, {}};
    const qsizetype row = findIgnoringCase(candidates, typed);
    if (row < 0)
        return {Verdict::NotInDictionary, {}};
    const QString found = candidates.word(row);
    if (findIgnoringCase(results, found) >= 0)
        return {Verdict::Duplicate, {}};
    return {Verdict::Good, found, row};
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

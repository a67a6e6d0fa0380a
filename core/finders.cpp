#include "core/finders.h"

#include "core/letter_pool.h"

#include <algorithm>

namespace finders {

namespace {

// The first character of a word (a surrogate pair counts as one), empty for an empty word.
QStringView firstCharacter(QStringView word)
{
    if (word.size() >= 2 && word[0].isHighSurrogate() && word[1].isLowSurrogate())
        return word.first(2);
    return word.first(std::min<qsizetype>(word.size(), 1));
}

char16_t asciiLower(char16_t c)
{
    return (c >= 'A' && c <= 'Z') ? char16_t(c + ('a' - 'A')) : c;
}

bool startsWithKey(QStringView word, QStringView key)
{
    // An empty word has no first character, so it matches no key (not even an empty one).
    if (word.isEmpty())
        return false;
    // Both plain ASCII (nearly every word, and every letter of the combo box): folding is
    // only A to Z. Some other characters fold to ASCII letters, so they take the full way.
    if (key.size() == 1 && key[0].unicode() < 0x80 && word[0].unicode() < 0x80)
        return asciiLower(word[0].unicode()) == asciiLower(key[0].unicode());
    return firstCharacter(word).compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList candidateFilter(const QStringList &dictionary, const QString &letter)
{
    QStringList candidates;
    for (const QString &word : dictionary) {
        if (startsWithKey(word, letter))
            candidates.append(word);
    }
    return candidates;
}

QStringList tileSearch(const QStringList &dictionary, const QString &tiles)
{
    const LetterPool pool(tiles); // built once per search
    QStringList found;
    for (const QString &word : dictionary) {
        if (pool.canMake(word))
            found.append(word);
    }
    return found;
}

QStringList wordsOfLength(const QStringList &dictionary, int n)
{
    QStringList found;
    for (const QString &word : dictionary) {
        // A character takes one or two UTF-16 units: skip the count when the size rules it out.
        if (word.size() >= n && word.size() <= 2 * qsizetype(n) && characterCount(word) == n)
            found.append(word);
    }
    return found;
}

std::optional<int> firstRowByKey(const QStringList &rows, const QString &key)
{
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (startsWithKey(rows[row], key))
            return int(row);
    }
    return std::nullopt;
}

QString countText(qsizetype n)
{
    if (n == 1)
        return QStringLiteral("1 Word");
    return QString::number(n) + QStringLiteral(" Words");
}

QString lengthCountText(qsizetype n)
{
    return QString::number(n) + QStringLiteral(" Words");
}

qsizetype characterCount(QStringView word)
{
    qsizetype count = word.size();
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        if (word[i].isHighSurrogate() && word[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}

} // namespace finders

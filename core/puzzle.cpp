/*
 * Builds a puzzle from the candidate list. drawWord picks a row whose character count, as finders
 * counts it, is within the board's limit. letterList splits the chosen word into characters and
 * keeps surrogate pairs whole, and scramble shuffles that list with the same generator.
 */
#include "core/puzzle.h"

#include "core/finders.h"

#include <algorithm>

namespace puzzle {

std::optional<QString> drawWord(const wordstore::WordSelection &candidates, QRandomGenerator &rng)
{
    const auto drawable = [&](qsizetype i) {
        const qsizetype n = finders::characterCount(candidates.rowBytes(i), kLongestPuzzleWord);
        return n >= 2 && n <= kLongestPuzzleWord;
    };
    // Checked first, so that the draw below always ends.
    bool any = false;
    for (qsizetype i = 0; i < candidates.size() && !any; ++i)
        any = drawable(i);
    if (!any)
        return std::nullopt;
    for (;;) {
        const qsizetype i = rng.bounded(qint64(candidates.size()));
        if (drawable(i))
            return candidates.word(i);
    }
}

QStringList letterList(const QString &word)
{
    QStringList letters;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // A high surrogate followed by a low one becomes one two-unit element; any unpaired
        // surrogate is an element of its own.
        const qsizetype length =
            (word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) ? 2
                                                                                               : 1;
        letters.append(word.mid(i, length));
        i += length - 1;
    }
    return letters;
}

void scramble(QStringList &letters, QRandomGenerator &rng)
{
    std::shuffle(letters.begin(), letters.end(), rng);
}

} // namespace puzzle

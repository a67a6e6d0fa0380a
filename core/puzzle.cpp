#include "core/puzzle.h"

#include "core/finders.h"

#include <algorithm>

namespace puzzle {

std::optional<QString> drawWord(const QStringList &candidates, QRandomGenerator &rng)
{
    // Checked first, so that the draw below always ends.
    const bool drawable = std::any_of(candidates.cbegin(), candidates.cend(), [](const QString &w) {
        return finders::characterCount(w) >= 2;
    });
    if (!drawable)
        return std::nullopt;
    for (;;) {
        const QString &word = candidates.at(rng.bounded(qint64(candidates.size())));
        if (finders::characterCount(word) >= 2)
            return word;
    }
}

QStringList letterList(const QString &word)
{
    QStringList letters;
    for (qsizetype i = 0; i < word.size(); ++i) {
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

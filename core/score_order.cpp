#include "core/score_order.h"

#include <algorithm>

namespace board {

namespace {

// The order of the items by score, highest first, ties in their order: one pass to score
// them and one sort. Scores are small numbers, so the sort counts them, unless they spread
// far beyond the number of items.
template <typename ScoreOf> std::vector<quint32> scoreOrder(qsizetype count, ScoreOf scoreOf)
{
    std::vector<qint64> scores(static_cast<size_t>(count));
    qint64 highest = 0;
    for (qsizetype i = 0; i < count; ++i) {
        scores[size_t(i)] = scoreOf(i);
        highest = std::max(highest, scores[size_t(i)]);
    }
    std::vector<quint32> order(static_cast<size_t>(count));
    if (highest <= 4 * qint64(count) + 4096) {
        // next[s]: where the next item of score s goes; the higher scores come first.
        std::vector<quint32> next(size_t(highest) + 1, 0);
        for (const qint64 s : scores)
            ++next[size_t(s)];
        quint32 at = 0;
        for (qint64 s = highest; s >= 0; --s) {
            const quint32 n = next[size_t(s)];
            next[size_t(s)] = at;
            at += n;
        }
        for (qsizetype i = 0; i < count; ++i)
            order[next[size_t(scores[size_t(i)])]++] = quint32(i);
        return order;
    }
    for (qsizetype i = 0; i < count; ++i)
        order[size_t(i)] = quint32(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](quint32 a, quint32 b) { return scores[a] > scores[b]; });
    return order;
}

} // namespace

WordSelection orderedByScore(const WordSelection &words, const LetterValues &values)
{
    return orderedByScore(Matches{words, {}}, values).words;
}

Matches orderedByScore(const Matches &matches, const LetterValues &values)
{
    const WordSelection &words = matches.words;
    const std::vector<quint32> order = scoreOrder(words.size(), [&](qsizetype i) {
        return values.score(words.rowBytes(i), matches.blanks.of(i));
    });
    Matches ordered;
    std::vector<quint32> rows;
    rows.reserve(order.size());
    for (const quint32 i : order) {
        const std::span<const quint32> blanks = matches.blanks.of(i);
        if (!blanks.empty())
            ordered.blanks.append(qsizetype(rows.size()), blanks);
        rows.push_back(quint32(words.storeRow(i)));
    }
    ordered.words = WordSelection(words.store(), std::move(rows));
    return ordered;
}

} // namespace board

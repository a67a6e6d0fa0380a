/*
 * Splits one board search among threads: each runs board::find on its own run of rows of the same
 * store and writes only its own slot of the results. joined then stitches the runs back into one
 * Matches in row order, renumbering each match's blank positions to its index in the joined list.
 */
#include "core/board_search_threads.h"

#include <QThread>

#include <algorithm>
#include <thread>

namespace board {

Matches findOnThreads(const WordSelection &dictionary, const Query &query, int threads)
{
    if (asksNothing(query))
        return find(dictionary, query);
    const qsizetype rows = dictionary.size();
    if (threads <= 0)
        threads = QThread::idealThreadCount();
    // For example 250000 rows on 8 threads give 250000 / 100000 = 2 parts, while 50000 rows give
    // 0, clamped to 1.
    const qsizetype parts = std::clamp<qsizetype>(rows / kRowsPerThread, 1, std::max(threads, 1));
    if (parts == 1)
        return find(dictionary, query, 0, rows);

    std::vector<Matches> found(size_t(parts), Matches{});
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(size_t(parts) - 1);
        auto search = [&](qsizetype part) {
            // Run bounds meet exactly: with 250000 rows in 2 parts, 0 to 125000 and 125000 to
            // 250000, so every row is searched once.
            found[size_t(part)] =
                find(dictionary, query, rows * part / parts, rows * (part + 1) / parts);
        };
        for (qsizetype part = 1; part < parts; ++part)
            helpers.emplace_back(search, part);
        search(0); // this thread takes the first run
    }              // the helpers are joined here
    return joined(std::move(found));
}

Matches joined(std::vector<Matches> parts)
{
    if (parts.empty())
        return {};
    if (parts.size() == 1)
        return std::move(parts.front());
    size_t total = 0;
    for (const Matches &part : parts)
        total += size_t(part.words.size());
    std::vector<quint32> rows;
    rows.reserve(total);
    BlankPositions blanks;
    for (const Matches &part : parts) {
        const WordSelection &words = part.words;
        const bool withBlanks = !part.blanks.isEmpty();
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (withBlanks) {
                const std::span<const quint32> positions = part.blanks.of(i);
                // The blanks are filed under the index that the match takes in the joined list.
                if (!positions.empty())
                    blanks.append(qsizetype(rows.size()), positions);
            }
            rows.push_back(quint32(words.storeRow(i)));
        }
    }
    // Every part holds rows of one store, so the first part's store serves all of them.
    return {WordSelection(parts.front().words.store(), std::move(rows)), std::move(blanks)};
}

} // namespace board

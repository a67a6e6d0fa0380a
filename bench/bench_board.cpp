// The searches at the board, each as a ratio to one plain pass over the same bytes measured in
// the same run, at the default set's 51,949 words and at 1,000,000 words: tiles with two
// blanks, patterns, a pattern with tiles, hostile patterns beside a simple one, and ordering by
// score. Each search without and with the list's letter signatures, and what making them
// costs. The main window's own tile search is shown for comparison, and so is a pass that
// reads the rows one by one. Prints figures; never fails on time.
#include "core/board_search.h"
#include "core/finders.h"
#include "core/letter_values.h"
#include "core/score_order.h"
#include "core/word_pattern.h"
#include "core/word_store.h"
#include "synthetic_words.h"
#include "timing.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

volatile qsizetype g_sink = 0; // keeps results alive so that no search is optimised away

using wordstore::WordStore;

board::Query query(const QString &pattern, const QString &tiles)
{
    board::Query q;
    if (!pattern.isEmpty())
        q.pattern = board::parsePattern(pattern).pattern;
    q.tiles = tiles;
    return q;
}

void compare(const WordStore &words, const QString &label)
{
    const QByteArray bytes = words.serialize();
    std::printf("\n%s (%lld words, %.1f MB)\n", qPrintable(label), qint64(words.size()),
                double(bytes.size()) / 1e6);
    const int runs = 21;
    const bench::Figures pass =
        bench::measure(runs, bench::nothing, [&] { g_sink = g_sink + bench::plainPass(bytes); });
    std::printf("  %-44s %8.2f ms\n", "one plain pass (the floor)", pass.median);
    // What any search that looks at the rows one by one pays before it tests anything: each
    // row's bytes read in a loop of their own (its end differs from row to row, and the
    // processor cannot foresee it). For comparison only; the ratios are to the floor.
    const WordStore::Lines lines = words.plainLines();
    const bench::Figures rowByRow = bench::measure(runs, bench::nothing, [&] {
        qsizetype sum = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const quint32 start = lines.starts[i];
            for (quint32 at = start; at + 1 < lines.starts[i + 1]; ++at)
                sum += lines.bytes[at];
        }
        g_sink = g_sink + sum;
    });
    std::printf("  %-44s %8.2f ms  ratio %5.2f\n", "each row's bytes in a loop of their own",
                rowByRow.median, rowByRow.median / pass.median);
    qsizetype found = 0;
    auto row = [&](const char *name, const bench::Figures &f) {
        std::printf("  %-44s %8.2f ms  ratio %5.2f  (slowest %.2f ms, %lld words)\n", name,
                    f.median, f.median / pass.median, f.max, qint64(found));
    };

    row("tile search \"retains\" (main window)", bench::measure(runs, bench::nothing, [&] {
            found = finders::tileSearch(words, QStringLiteral("retains")).size();
        }));
    const std::pair<const char *, board::Query> searches[] = {
        {"tiles \"retai??\" (two blanks)", query({}, QStringLiteral("retai??"))},
        {"tiles \"qz??\" (two blanks)", query({}, QStringLiteral("qz??"))},
        {"pattern \"c?t\"", query(QStringLiteral("c?t"), {})},
        {"pattern \"?a?e*\"", query(QStringLiteral("?a?e*"), {})},
        {"pattern \"*ing\"", query(QStringLiteral("*ing"), {})},
        {"pattern \"[^aeiou]*[aeiou]\"", query(QStringLiteral("[^aeiou]*[aeiou]"), {})},
        {"pattern \"*e*\" with tiles \"rtains?\"", query(QStringLiteral("*e*"), "rtains?")},
        {"pattern \"s????\" with tiles \"?tare\"", query(QStringLiteral("s????"), "?tare")},
        {"hostile: 200 \"*\"", query(QString(200, QLatin1Char('*')), {})},
        {"hostile: \"*a*a*a*a*a*a*a*b\"", query(QStringLiteral("*a*a*a*a*a*a*a*b"), {})},
        {"hostile: \"*a*a*a*a*a*a*a*\"", query(QStringLiteral("*a*a*a*a*a*a*a*"), {})},
        {"hostile: \"*?*?*?*?*?*\"", query(QStringLiteral("*?*?*?*?*?*"), {})},
        {"hostile: 70 \"?\" (two words of states)", query(QString(70, QLatin1Char('?')), {})},
    };
    // First as the terminal command searches, once, with no signatures; then as the desktop
    // program does, its list's letter signatures made when the Find Words window opens.
    const WordStore fresh = WordStore::fromFileBytes(bytes);
    std::printf("  without letter signatures (one search, as the terminal command):\n");
    for (const auto &[name, q] : searches) {
        row(name, bench::measure(runs, bench::nothing,
                                 [&, &q = q] { found = board::find(fresh, q).words.size(); }));
    }
    std::vector<WordStore> copies;
    const bench::Figures making = bench::measure(
        5, [&] { copies.push_back(WordStore::fromFileBytes(bytes)); },
        [&] { copies.back().letterSignatures(); });
    found = words.size();
    row("making the letter signatures (once a list)", making);
    std::printf("  with them (%.1f MB), as the Find Words window searches:\n",
                double(words.size()) * 4 / 1e6);
    words.letterSignatures();
    for (const auto &[name, q] : searches) {
        row(name, bench::measure(runs, bench::nothing,
                                 [&, &q = q] { found = board::find(words, q).words.size(); }));
    }

    // Ordering by score: the results of a search, and every word of the list.
    const board::LetterValues values;
    const board::Matches blanks = board::find(words, query({}, QStringLiteral("retai??")));
    row("order by score: \"retai??\" results", bench::measure(runs, bench::nothing, [&] {
            found = board::orderedByScore(blanks, values).words.size();
        }));
    row("order by score: every word", bench::measure(runs, bench::nothing, [&] {
            found = board::orderedByScore(wordstore::WordSelection(words), values).size();
        }));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    compare(wordstore::defaultWordStore(), QStringLiteral("default word set"));
    compare(bench::syntheticStore(1000000), QStringLiteral("one million words"));
    return 0;
}

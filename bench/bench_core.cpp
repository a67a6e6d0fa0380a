// Figures for the core searches and the word-list file, on the default word set and on a
// synthetic list ten times its size. Prints the median of repeated runs in milliseconds.
#include "core/finders.h"
#include "core/puzzle.h"
#include "core/word_list_file.h"
#include "core/word_store.h"
#include "reference/plain_word_lists.h"
#include "timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

volatile qsizetype g_sink = 0; // keeps results alive so that no search is optimised away

using bench::medianMs;
using wordstore::WordStore;

// The default words and nine made-up variants of each, sorted like the user's list.
QStringList tenfold(const QStringList &words)
{
    static const char *const suffixes[] = {"q", "zx", "kk", "ja", "vy", "xqz", "wv", "jj", "qq"};
    QStringList out;
    out.reserve(words.size() * 10);
    for (const QString &word : words) {
        out << word;
        for (const char *suffix : suffixes)
            out << word + QLatin1String(suffix);
    }
    // The nine suffixes are appended after each word, so every word yields ten entries in a row
    // and the result is no longer in order; sorting it here lets the large store stand in for a
    // sorted user list ten times the default size.
    wordstore::sortWords(out);
    return out;
}

// One printed line: the median milliseconds of one measurement on the default store and on the
// tenfold store.
struct Row
{
    QString name;
    double normal;
    double large;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const WordStore &normal = wordstore::defaultWordStore();
    const WordStore large(tenfold(wordstore::defaultWordSet()));
    // The save and load rows write into this folder; without a usable one the program exits with 1
    // before measuring anything.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    // Hint 2 searches with the scrambled letters of a seven-letter word.
    QRandomGenerator rng(2024);
    QStringList letters = puzzle::letterList(QStringLiteral("retains"));
    // The generator has a fixed seed, so the scrambled letters are the same on every run of the
    // benchmark; it is used again later for the shuffled list.
    puzzle::scramble(letters, rng);
    const QString scrambled = letters.join(QString());

    std::vector<Row> rows;
    // Each call measures the default store first, then the large one, and appends one Row; the
    // table is printed in the order of these calls.
    auto both = [&](const QString &name, int runs, auto &&measure) {
        rows.push_back({name, measure(normal, runs), measure(large, runs)});
    };
    // Wraps a search into a measurement: the returned lambda takes a store and a run count, and
    // adds the size of each result to the sink so that the search is not optimised away.
    auto search = [](auto &&fn) {
        return [fn](const WordStore &list, int runs) {
            return medianMs(runs, bench::nothing, [&] { g_sink = g_sink + fn(list).size(); });
        };
    };

    both("tile search \"tea\"", 31,
         search([](const WordStore &l) { return finders::tileSearch(l, QStringLiteral("tea")); }));
    both("Hint 2 search \"" + scrambled + "\"", 31,
         search([&](const WordStore &l) { return finders::tileSearch(l, scrambled); }));
    for (int n = 2; n <= 7; ++n) {
        both(QStringLiteral("words of length %1").arg(n), 31,
             search([n](const WordStore &l) { return finders::wordsOfLength(l, n); }));
    }
    for (const char *letter : {"A", "M", "S", "X"}) {
        both(QStringLiteral("candidate filter \"%1\"").arg(QLatin1String(letter)), 31,
             search([letter](const WordStore &l) {
                 return finders::candidateFilter(l, QLatin1String(letter));
             }));
    }

    // Every save run overwrites this same file.
    const QString path = dir.filePath(QStringLiteral("tilewiseaiddictionary.txt"));
    both("save word-list file", 11, [&](const WordStore &list, int runs) {
        return medianMs(runs, bench::nothing,
                        [&] { g_sink = g_sink + wordstore::saveWordListFile(path, list); });
    });
    both("load word-list file", 11, [&](const WordStore &list, int runs) {
        // Saves once before timing so that the file read back is the list being measured; the same
        // store is refilled on each run.
        wordstore::saveWordListFile(path, list);
        WordStore loaded;
        return medianMs(runs, bench::nothing, [&] {
            wordstore::loadWordListFile(path, &loaded);
            g_sink = g_sink + loaded.size();
        });
    });

    // Edits make a new store; the old one (shared with the active list) stays as it is.
    both("add word, sorted list", 11, [&](const WordStore &list, int runs) {
        return medianMs(runs, bench::nothing, [&] {
            g_sink = g_sink + wordstore::addWordSorted(list, QStringLiteral("blick")).second;
        });
    });
    both("add word, unsorted list", 5, [&](const WordStore &list, int runs) {
        // The shuffle and the unsorted store are built once, outside the timed part, so only the
        // insertion is measured.
        QStringList words = list.toStringList();
        std::shuffle(words.begin(), words.end(), rng);
        const WordStore shuffled(words);
        return medianMs(runs, bench::nothing, [&] {
            g_sink = g_sink + wordstore::addWordSorted(shuffled, QStringLiteral("blick")).second;
        });
    });
    both("delete row, sorted list", 11, [&](const WordStore &list, int runs) {
        return medianMs(runs, bench::nothing, [&] {
            // The middle row is removed, size / 2; for example row 25,974 of 51,949.
            g_sink = g_sink + wordstore::removeRowSorted(list, list.size() / 2).second;
        });
    });

    // The column headers carry the word counts of both stores, so the figures show which list they
    // belong to.
    std::printf("%-34s %14s %16s\n", "median ms",
                qPrintable(QStringLiteral("%1 words").arg(normal.size())),
                qPrintable(QStringLiteral("%1 words").arg(large.size())));
    for (const Row &row : rows)
        std::printf("%-34s %14.3f %16.3f\n", qPrintable(row.name), row.normal, row.large);
    return 0;
}

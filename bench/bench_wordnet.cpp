// Definitions from WordNet's real data: the growth of the process's memory over its first
// hundred lookups of different words, then each lookup (inflected forms handled, all four parts
// of speech) beside one binary search for the same word in index.noun, the largest index file,
// measured in the same run. Needs the package wordnet-base; prints why when it is missing.
#include "core/line_file.h"
#include "core/wordnet_database.h"
#include "timing.h"
#include "wordnet_words.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

volatile qsizetype g_sink = 0; // keeps results alive so that nothing is optimised away

constexpr int kRuns = 15;
constexpr int kRepeats = 40; // lookups per timed run: one takes a few dozen microseconds

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = bench::wordnetFolderOrWhyNot();
    if (folder.isEmpty())
        return 0;
    const std::unique_ptr<wordnet::Database> database = wordnet::Database::open(folder);
    const std::unique_ptr<LineFile> nounIndex =
        LineFile::open(QDir(folder).filePath(QStringLiteral("index.noun")));
    if (!database || !nounIndex)
        return 1;

    // Memory first, from the database just opened: no lookup has run yet.
    const QStringList hundred = bench::hundredWordnetWords(folder);
    const qint64 before = bench::residentKiB();
    qsizetype found = 0;
    for (const QString &word : hundred) {
        const wordnet::Definition definition = database->define(word);
        found += definition.isFound();
        g_sink = g_sink + wordnet::plainText(definition).size();
    }
    const qint64 after = bench::residentKiB();
    std::printf("memory over %lld lookups (%lld found): %lld KiB before, %lld KiB after, "
                "grown by %.2f MiB (target: at most 3)\n",
                qlonglong(hundred.size()), qlonglong(found), before, after,
                double(after - before) / 1024);

    std::printf("WordNet lookups in %s (median of %d runs of %d)\n", qPrintable(folder), kRuns,
                kRepeats);
    std::printf("  %-20s %7s %10s %16s %7s\n", "word", "senses", "lookup", "binary search",
                "ratio");
    const QStringList words{QStringLiteral("retains"),
                            QStringLiteral("geese"),
                            QStringLiteral("happiest"),
                            QStringLiteral("za"),
                            QStringLiteral("glasses"),
                            QStringLiteral("running"),
                            QStringLiteral("better"),
                            QStringLiteral("run"),
                            QStringLiteral("attorneys general"),
                            QStringLiteral("asking for it")};
    for (const QString &word : words) {
        const double lookup = bench::medianMs(kRuns, bench::nothing, [&] {
            for (int i = 0; i < kRepeats; ++i)
                g_sink = g_sink + database->define(word).entries.size();
        });
        const QByteArray searched = bench::wordnetKey(word);
        const double search = bench::medianMs(kRuns, bench::nothing, [&] {
            for (int i = 0; i < kRepeats; ++i)
                g_sink =
                    g_sink + nounIndex->findByKey(searched, wordnet::kMaxIndexLine).has_value();
        });
        const qsizetype senses = bench::senseCount(database->define(word));
        std::printf("  %-20s %7lld %7.1f us %13.1f us %7.2f\n", qPrintable(word), qlonglong(senses),
                    lookup * 1000 / kRepeats, search * 1000 / kRepeats,
                    search > 0 ? lookup / search : 0);
    }

    // The hundred words, each once per run: a lookup against a search for the same word.
    const double all = bench::medianMs(kRuns, bench::nothing, [&] {
        for (const QString &word : hundred)
            g_sink = g_sink + database->define(word).entries.size();
    });
    const double searches = bench::medianMs(kRuns, bench::nothing, [&] {
        for (const QString &word : hundred)
            g_sink =
                g_sink +
                nounIndex->findByKey(bench::wordnetKey(word), wordnet::kMaxIndexLine).has_value();
    });
    std::printf("  %lld different words: %.1f us a lookup, %.1f us a binary search, ratio %.2f "
                "(target: within 10)\n",
                qlonglong(hundred.size()), all * 1000 / hundred.size(),
                searches * 1000 / hundred.size(), searches > 0 ? all / searches : 0);
    return 0;
}

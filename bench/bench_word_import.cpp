// Importing a player's word list of 1,000,000 words into the default list: read, sort, merge,
// save and hand to the game, through the real menu path (the question answered Add), against a
// floor measured in the same run: one load and one sort of a million words. Also the longest
// time the GUI thread went without running its event loop during the import (the window's
// responsiveness), and an export of the million-word list against one save of it. Prints
// figures and ratios; never fails on time.
#include "core/user_word_list.h"
#include "core/word_import.h"
#include "core/word_list_file.h"
#include "offscreen_session.h"
#include "quiet_desktop.h"
#include "reference/plain_word_lists.h"
#include "timing.h"
#include "ui/game/window1.h"
#include "ui/word_list/maintenance.h"
#include "ui/word_list/word_list_transfer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// A million distinct words a club list might hold: every default word and made-up variants of
// it, in no particular order (a sorted file would only make the sort cheaper).
QByteArray millionWordFile()
{
    const QStringList &base = wordstore::defaultWordSet();
    const char *const suffixes[] = {"s", "ed", "er", "ing", "y", "ly", "ness", "q", "zx", "kk"};
    const char *const prefixes[] = {"re", "un", "pre", "dis", "over", "out", "non", "ja", "vy"};
    std::vector<QByteArray> words;
    words.reserve(1000000);
    for (const QString &word : base)
        words.push_back(word.toUtf8());
    for (const char *suffix : suffixes)
        for (const QString &word : base)
            words.push_back(word.toUtf8() + suffix);
    for (const char *prefix : prefixes)
        for (const QString &word : base)
            words.push_back(prefix + word.toUtf8());
    words.resize(std::min<size_t>(words.size(), 1000000));
    std::mt19937 rng(42);
    std::shuffle(words.begin(), words.end(), rng);
    QByteArray bytes;
    for (const QByteArray &word : words)
        bytes += word + '\n';
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the import's question with Add, and never shows a progress dialog: a figure of the
// work, not of a dialog.
class ImportingDesktop : public QuietDesktop
{
public:
    QAbstractButton *runMessageBox(QMessageBox &box) override
    {
        for (QAbstractButton *button : box.buttons())
            if (button->text() == QLatin1String("Add"))
                return button;
        return nullptr;
    }
    int progressDelayMs() override { return 60000; }
};

} // namespace

int main(int argc, char *argv[])
{
    const OffscreenSession config;
    QApplication app(argc, argv);
    ImportingDesktop desktop;
    const int runs = 5;

    const QString importPath = config.filePath(QStringLiteral("club.txt"));
    const QByteArray importBytes = millionWordFile();
    if (!write(importPath, importBytes))
        return 1;
    const QString listPath = config.filePath(QString::fromLatin1(wordstore::kWordListFileName));
    const QString outPath = config.filePath(QStringLiteral("out.txt"));
    std::printf("import file: %lld lines, %.1f MB; median of %d runs\n\n",
                static_cast<long long>(importBytes.count('\n')), importBytes.size() / 1e6, runs);

    // The floor: one load and one sort of a million words.
    const double floorMs = bench::medianMs(runs, bench::nothing, [&] {
        wordstore::WordStore loaded;
        wordstore::loadWordListFile(importPath, &loaded);
        volatile qsizetype n = loaded.sorted().size();
        (void)n;
    });

    // The import's parts, without windows.
    std::optional<wordimport::ImportedWords> read;
    const double readMs = bench::medianMs(runs, bench::nothing,
                                          [&] { read = wordimport::readWordFiles({importPath}); });
    std::optional<wordimport::MergedList> merged;
    const double mergeMs = bench::medianMs(runs, bench::nothing, [&] {
        merged = wordimport::mergeImported(wordstore::defaultWordStore(), read->words,
                                           wordimport::Mode::Add);
    });
    const double saveMs = bench::medianMs(
        runs, bench::nothing, [&] { wordstore::saveWordListFile(listPath, merged->words); });

    // The whole command, from the chosen file to the game holding the list.
    wordstore::UserWordList wordList;
    Window1 *w = Window1::instance(wordList);
    w->show();
    double longestStallMs = 0;
    const bench::Figures import = bench::measure(
        runs,
        [&] {
            wordstore::saveWordListFile(listPath, wordstore::defaultWordStore());
            w->setMyDictionary(wordstore::defaultWordStore());
        },
        [&] {
            // A tick every millisecond: the longest wait between two is the longest stretch
            // in which the window could not have answered the player.
            QElapsedTimer sinceTick;
            QTimer ticks;
            ticks.setInterval(1);
            QObject::connect(&ticks, &QTimer::timeout, [&] {
                longestStallMs = std::max(longestStallMs, sinceTick.nsecsElapsed() / 1e6);
                sinceTick.restart();
            });
            ticks.start();
            sinceTick.start();
            importWordFiles(w, wordList, {importPath});
        });
    if (w->MyDictionary.size() != merged->words.size())
        std::printf("the game's list has %lld words, not %lld\n",
                    static_cast<long long>(w->MyDictionary.size()),
                    static_cast<long long>(merged->words.size()));

    // Export of the million-word list against one save of it.
    const wordstore::WordStore &million = merged->words;
    const double exportMs =
        bench::medianMs(runs, bench::nothing, [&] { wordimport::exportWords(outPath, million); });
    const double oneSaveMs = bench::medianMs(
        runs, bench::nothing, [&] { wordstore::saveWordListFile(listPath, million); });

    // The same words in 3,000 small files, against the one file that holds them all.
    QStringList smallFiles;
    QByteArray allSmall;
    for (int i = 0; i < 3000; ++i) {
        QByteArray part;
        for (int j = 0; j < 40; ++j)
            part +=
                wordstore::defaultWordStore().rowBytes((i * 40 + j) % 51949).toByteArray() + '\n';
        allSmall += part;
        smallFiles << config.filePath(QStringLiteral("small%1.txt").arg(i));
        if (!write(smallFiles.last(), part))
            return 1;
    }
    const QString allSmallPath = config.filePath(QStringLiteral("allsmall.txt"));
    if (!write(allSmallPath, allSmall))
        return 1;
    const double manyMs =
        bench::medianMs(runs, bench::nothing, [&] { (void)wordimport::readWordFiles(smallFiles); });
    const double oneOfThemMs = bench::medianMs(
        runs, bench::nothing, [&] { (void)wordimport::readWordFiles({allSmallPath}); });

    std::printf("%-52s %10s\n", "", "median ms");
    std::printf("%-52s %10.1f\n", "floor: load + sort of 1,000,000 words", floorMs);
    std::printf("%-52s %10.1f\n", "  read, trim, sort, take each once", readMs);
    std::printf("%-52s %10.1f\n", "  merge into the default list", mergeMs);
    std::printf("%-52s %10.1f\n", "  save the merged list", saveMs);
    std::printf("%-52s %10.1f  (slowest %.1f)\n", "Import Words, Add: whole command", import.median,
                import.max);
    std::printf("%-52s %10.1f\n", "  longest stall of the GUI thread during it", longestStallMs);
    std::printf("%-52s %10.1f\n", "export of the merged list", exportMs);
    std::printf("%-52s %10.1f\n", "one save of the merged list", oneSaveMs);
    std::printf("%-52s %10.1f\n", "read 3,000 files of 40 words", manyMs);
    std::printf("%-52s %10.1f\n", "read one file of the same 120,000 words", oneOfThemMs);
    std::printf("\nmany files / one file: %.2fx\n", manyMs / oneOfThemMs);
    std::printf("\nimport / floor: %.2fx    export / save: %.2fx    (list: %lld words)\n",
                import.median / floorMs, exportMs / oneSaveMs,
                static_cast<long long>(million.size()));
    delete Window1::existing();
    return 0;
}

// Definitions in the desktop program, offscreen, with WordNet's real data: from the Search
// menu's Define Word… (and from Ctrl+D in the results table) to the painted Definition window,
// for a word with many senses, inflected words and a word WordNet lacks, each beside one binary
// search for the same word in index.noun measured in the same run; and the growth of the
// process's memory over a hundred lookups through the window. Needs the package wordnet-base;
// prints why when it is missing.
#include "core/line_file.h"
#include "core/user_word_list.h"
#include "core/wordnet_database.h"
#include "offscreen_session.h"
#include "quiet_desktop.h"
#include "timing.h"
#include "ui/definition/definition_window.h"
#include "ui/game/window1.h"
#include "wordnet_words.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

constexpr int kRuns = 21;
constexpr double kBudgetMs = 5.0;

volatile qsizetype g_sink = 0; // keeps results alive so that nothing is optimised away

// Answers Define Word… with the word set last.
class AnsweringDesktop : public QuietDesktop
{
public:
    QString word;
    QString askForText(QWidget *, const QString &, const QString &) override { return word; }
};

// Draws the whole Definition window now, as the next frame would; a window just opened is first
// waited for until the window system shows it.
void paintDefinition()
{
    if (DefinitionWindow *window = DefinitionWindow::existing()) {
        (void)QTest::qWaitForWindowExposed(window);
        window->repaint();
    }
}

void closeDefinition()
{
    if (DefinitionWindow *window = DefinitionWindow::existing())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void report(const QString &what, const bench::Figures &f, double floorMs)
{
    std::printf("  %-36s median %7.3f ms  max %7.3f ms  search %6.4f ms  ratio %7.1f%s\n",
                qPrintable(what), f.median, f.max, floorMs, floorMs > 0 ? f.median / floorMs : 0,
                f.median > kBudgetMs ? "  OVER" : "");
}

} // namespace

int main(int argc, char **argv)
{
    const OffscreenSession session;
    QApplication app(argc, argv);
    AnsweringDesktop desktop;

    const QString folder = bench::wordnetFolderOrWhyNot();
    if (folder.isEmpty())
        return 0;
    const std::unique_ptr<LineFile> nounIndex =
        LineFile::open(QDir(folder).filePath(QStringLiteral("index.noun")));
    if (!nounIndex)
        return 1;
    const auto searchMs = [&](const QString &word) {
        const QByteArray searched = bench::wordnetKey(word);
        constexpr int kRepeats = 200;
        return bench::medianMs(
                   kRuns, bench::nothing,
                   [&] {
                       for (int i = 0; i < kRepeats; ++i)
                           g_sink =
                               g_sink +
                               nounIndex->findByKey(searched, wordnet::kMaxIndexLine).has_value();
                   }) /
               kRepeats;
    };

    wordstore::UserWordList wordList;
    Window1 *w = Window1::instance(wordList);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return 1;
    QAction *defineWord = w->SearchDefineWord();
    const auto command = [&] {
        defineWord->trigger();
        paintDefinition();
    };

    std::printf("Definition window, offscreen, WordNet in %s (budget %.0f ms)\n",
                qPrintable(folder), kBudgetMs);
    desktop.word = QStringLiteral("run");
    report(QStringLiteral("first lookup in the process"),
           bench::measure(1, bench::nothing, command), searchMs(desktop.word));

    report(QStringLiteral("of which opening the database"),
           bench::measure(kRuns, bench::nothing,
                          [&] { g_sink = g_sink + (wordnet::Database::open(folder) != nullptr); }),
           searchMs(desktop.word));

    std::printf("Define Word…, the window open:\n");
    const QStringList words{QStringLiteral("run"),      QStringLiteral("break"),
                            QStringLiteral("retains"),  QStringLiteral("geese"),
                            QStringLiteral("happiest"), QStringLiteral("za")};
    for (const QString &word : words) {
        desktop.word = word;
        const qsizetype senses = bench::senseCount(wordnet::Database::open(folder)->define(word));
        report(QStringLiteral("%1 (%2 senses)").arg(word).arg(senses),
               bench::measure(kRuns, bench::nothing, command), searchMs(word));
    }

    std::printf("Define Word…, the window closed before each:\n");
    for (const QString &word : {QStringLiteral("run"), QStringLiteral("za")}) {
        desktop.word = word;
        report(word, bench::measure(kRuns, closeDefinition, command), searchMs(word));
    }

    // Ctrl+D on the selected row of the results table.
    QTest::mouseClick(w->My5LetterWords, Qt::LeftButton);
    const QString selected = w->LB1Rows().value(w->LB1->currentIndex().row());
    w->activateWindow();
    report(QStringLiteral("Ctrl+D in the results table (%1)").arg(selected),
           bench::measure(
               kRuns, [&] { w->activateWindow(); },
               [&] {
                   QTest::keyClick(w->LB1, Qt::Key_D, Qt::ControlModifier);
                   paintDefinition();
               }),
           searchMs(selected));

    // Memory over a hundred different lookups through the window, after the first ones above.
    const QStringList hundred = bench::hundredWordnetWords(folder);
    const qint64 before = bench::residentKiB();
    for (const QString &word : hundred) {
        desktop.word = word;
        command();
        QCoreApplication::processEvents();
    }
    const qint64 after = bench::residentKiB();
    std::printf("memory over %lld lookups through the window: %lld KiB before, %lld KiB after, "
                "grown by %.2f MiB (target: at most 3)\n",
                qlonglong(hundred.size()), before, after, double(after - before) / 1024);
    if (DefinitionWindow *window = DefinitionWindow::existing())
        g_sink = g_sink + window->DefinitionText->toPlainText().size();

    closeDefinition();
    delete w;
    return 0;
}

// Times the word-list window with the 51,949-word default set: opening it (creation, loading,
// show and first paint), adding a word, deleting a word, and restoring the default set. Each
// figure is the median of several runs, including the rewrite of the word-list file.
#include "core/user_word_list.h"
#include "timing.h"
#include "ui/word_list/maintenance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The user's word list, one for the whole run as in the program.
wordstore::UserWordList &userWordList()
{
    static wordstore::UserWordList list;
    return list;
}

constexpr double kBudgetMs = 50.0;

// Includes the repaint that follows the work.
double medianMs(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    return bench::medianMs(runs, prepare, [&] {
        work();
        QCoreApplication::processEvents();
    });
}

void report(const char *what, double ms)
{
    std::printf("%-40s %8.2f ms  (budget %.0f ms%s)\n", what, ms, kBudgetMs,
                ms > kBudgetMs ? ", OVER" : "");
}

void closeWindow()
{
    if (Maintenance *w = Maintenance::existing())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = 15;
    const auto nothing = [] {};
    const auto open = [] { Maintenance::instance(userWordList())->show(); };
    const auto closeAndRemoveFile = [&] {
        closeWindow();
        QFile::remove(config.filePath(QStringLiteral("tilewiseaiddictionary.txt")));
    };
    report("open, first run (writes the file)", medianMs(runs, closeAndRemoveFile, open));
    report("open, reading the file", medianMs(runs, closeWindow, open));

    closeWindow();
    Maintenance *w = Maintenance::instance(userWordList());
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return 1;
    int n = 0;
    const auto typeWord = [&] { w->NewWord->setText(QStringLiteral("mzq%1").arg(n++)); };
    const auto selectRow = [&] {
        w->Wordwell->selectionModel()->setCurrentIndex(w->Wordwell->model()->index(20000, 0),
                                                       QItemSelectionModel::ClearAndSelect);
    };
    report("add word", medianMs(runs, typeWord, [&] { w->AddWord->click(); }));
    report("delete word", medianMs(runs, selectRow, [&] { w->DeleteWord->click(); }));
    report("use default word set", medianMs(runs, nothing, [&] { w->Default->click(); }));
    const auto showAgain = [&] {
        open();
        QCoreApplication::processEvents();
    };
    report("close (hands the list over)", medianMs(runs, showAgain, closeWindow));
    return 0;
}

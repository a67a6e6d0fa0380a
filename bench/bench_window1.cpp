// End-to-end figures of the main window on the default word set, offscreen: from the button
// press to the filled (and painted) results table, and from start-up to the first shown window
// with a 51,949-word word-list file. Prints figures; never fails on time.
#include "core/module1.h"
#include "core/preferences.h"
#include "core/word_list_file.h"
#include "offscreen_session.h"
#include "quiet_desktop.h"
#include "reference/plain_word_lists.h"
#include "timing.h"
#include "ui/app/app.h"
#include "ui/game/window1.h"
#include "ui/word_list/maintenance.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Figures;
using bench::measure;

// Prints the median and slowest of one measurement beside its budget in milliseconds; the budget
// is only shown, never compared, so no figure can fail the run.
void report(const char *what, Figures f, double budget)
{
    std::printf("%-34s median %8.2f ms   max %8.2f ms   (budget %.0f ms)\n", what, f.median, f.max,
                budget);
}

// Deleting a null pointer does nothing, so this is harmless for a window that is not open; the
// deferred deletions are then run at once, so the next start-up cannot meet half-deleted objects.
void discardWindows()
{
    delete Window1::existing();
    delete Maintenance::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    // Locals are destroyed in reverse order, so this outlives the QApplication built after it.
    const OffscreenSession config;
    QApplication app(argc, argv);
    QuietDesktop desktop;

    // Start-up with a word-list file of 51,949 words (written once, as a first run would).
    wordstore::saveWordListFile(config.filePath(QString::fromLatin1(wordstore::kWordListFileName)),
                                wordstore::defaultWordSet());
    std::printf("Tilewise Aid main window, offscreen, %lld words\n",
                static_cast<long long>(wordstore::defaultWordSet().size()));
    // Timed once by hand: the first open in a process can only happen once, so it is not one of
    // the repeated measurements.
    QElapsedTimer first;
    first.start();
    App::Event_Open();
    (void)QTest::qWaitForWindowExposed(Window1::existing());
    std::printf("%-34s %8.2f ms   (budget 300 ms)\n", "start-up, first in the process",
                double(first.nsecsElapsed()) / 1e6);
    report("start-up, again",
           measure(
               5,
               [] {
                   // Between runs, the windows of the previous open are dropped and the
                   // preferences reset, so each timed open starts from the same state.
                   discardWindows();
                   prefModule::reset();
               },
               [] {
                   App::Event_Open();
                   (void)QTest::qWaitForWindowExposed(Window1::existing());
               }),
           300);

    Window1 *w = Window1::existing();
    const int runs = 21;
    // The click alone may leave painting for later; the synchronous repaint puts drawing the
    // visible rows inside the timed work.
    auto press = [w](QPushButton *button) {
        QTest::mouseClick(button, Qt::LeftButton);
        w->LB1->viewport()->repaint(); // the rows on screen, drawn
    };

    // With A at index 0, S, the 19th letter, is index 18.
    w->SelectedLetter->setCurrentIndex(18); // S: the largest candidate list
    report("New (letter S)",
           measure(
               runs, [] {}, [&] { press(w->MyNew); }),
           16);

    report("Enter (word check, good word)",
           measure(
               runs,
               [w] {
                   // Only Enter is timed: each run first starts a new game and types its word, so
                   // every check sees a good word.
                   QTest::mouseClick(w->MyNew, Qt::LeftButton);
                   w->MyWord->setText(Module1::RandomWord);
               },
               [&] { press(w->MyEnter); }),
           16);

    report(
        "Hint 2",
        measure(
            runs, [w] { QTest::mouseClick(w->MyNew, Qt::LeftButton); }, [&] { press(w->MyHint2); }),
        16);

    // Pointers to members, so one loop can reach each button of w through w->*button.
    const std::pair<const char *, QPushButton * Window1::*> lengths[] = {
        {"2 Letter Words", &Window1::My2LetterWords},
        {"3 Letter Words", &Window1::My3LetterWords},
        {"4 Letter Words", &Window1::My4LetterWords},
        {"5 Letter Words", &Window1::My5LetterWords},
        {"6 Letter Words", &Window1::My6LetterWords},
        {"7 Letter Words", &Window1::My7LetterWords1}};
    // The lambda captures the binding by copy as button = button, because structured bindings
    // cannot be captured directly before C++20.
    for (const auto &[name, button] : lengths)
        report(name,
               measure(
                   runs, [] {}, [&, button = button] { press(w->*button); }),
               16);

    report("Use My Tiles + Enter (\"retains\")",
           measure(
               runs,
               [w] {
                   // Setup fills the rack with "retains" before each timed Enter.
                   QTest::mouseClick(w->MyLetters, Qt::LeftButton);
                   w->ScrambledWord->setText(QStringLiteral("retains"));
               },
               [&] { press(w->MyEnter); }),
           16);

    // The windows go while the QApplication still exists.
    discardWindows();
    return 0;
}

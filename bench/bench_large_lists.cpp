// End-to-end figures with big word lists of the player's own: the default set (51,949 words),
// 300,000 and 1,000,000 words in the word-list file, offscreen, through the real windows. Each
// action is timed from the button press to the table filled and repainted. Prints the median
// of several runs per action and size, and the growth from 300,000 to 1,000,000 words (a
// linear action grows about 3.3 times). Never fails on time.
#include "core/module1.h"
#include "core/preferences.h"
#include "core/user_word_list.h"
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
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The user's word list, one for the whole run as in the program.
wordstore::UserWordList &userWordList()
{
    static wordstore::UserWordList list;
    return list;
}

// Made-up variants of every default word, taken transform by transform until the list is big
// enough: words a player's list might hold, of mixed lengths and first letters.
const char *const kSuffixes[] = {"s", "ed", "er", "ing", "y", "ly", "ness", "q", "zx", "kk"};
const char *const kPrefixes[] = {"re", "un", "pre", "dis", "over", "out", "non", "ja", "vy"};

// The default set plus variants up to size rows, sorted as the word-list window sorts. With
// longLines, 14 lines of 1 to 100 KB take the places of as many variants.
QStringList syntheticList(qsizetype size, bool longLines)
{
    const QStringList &base = wordstore::defaultWordSet();
    QStringList words = base;
    words.reserve(size);
    const qsizetype transforms = std::size(kSuffixes) + std::size(kPrefixes);
    for (qsizetype t = 0; t < transforms && words.size() < size; ++t) {
        for (const QString &word : base) {
            if (words.size() >= size)
                break;
            if (t < qsizetype(std::size(kSuffixes)))
                words.append(word + QLatin1String(kSuffixes[t]));
            else
                words.append(QLatin1String(kPrefixes[t - std::size(kSuffixes)]) + word);
        }
    }
    if (longLines) {
        QRandomGenerator rng(1234);
        const int kilobytes[] = {1, 2, 4, 8, 16, 32, 64, 100, 100, 50, 10, 3};
        const char firsts[] = "abmstzcdeprw";
        for (int i = 0; i < int(std::size(kilobytes)); ++i) {
            QString line(kilobytes[i] * 1024, Qt::Uninitialized);
            line[0] = QLatin1Char(firsts[i]);
            for (qsizetype c = 1; c < line.size(); ++c)
                line[c] = QLatin1Char(char('a' + rng.bounded(26)));
            words[base.size() + i * 997] = line;
        }
        // Two more in the worst places: on screen when the word-list window opens (second
        // row), and last, the row whose size the list takes for every row.
        words[base.size() + 1] = QString(100 * 1024, QLatin1Char('a'));
        words[base.size() + 2] = QString(100 * 1024, QLatin1Char('z'));
    }
    wordstore::sortWords(words);
    return words;
}

QString wordListPath(const OffscreenSession &config)
{
    return config.filePath(QString::fromLatin1(wordstore::kWordListFileName));
}

void discardWindows()
{
    delete Window1::existing();
    delete Maintenance::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using bench::medianMs;

// The list's posted layout and updates, then a paint of the rows on screen.
void settle(QListView *list)
{
    QCoreApplication::processEvents();
    list->viewport()->repaint();
}

// A rearrangement of the word's letters that does not begin with its first letter (so it is
// made from the letters but is no candidate), or empty when every letter is the same.
QString otherFirstLetter(const QString &word)
{
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (word[i].toLower() != word[0].toLower()) {
            QString other = word;
            std::swap(other[0], other[i]);
            return other;
        }
    }
    return {};
}

using Results = std::map<std::string, std::map<qsizetype, double>>;

struct Bench
{
    const OffscreenSession &config;
    Results &results;
    std::vector<std::string> &order;
    qsizetype size;
    int runs;

    void record(const std::string &action, double ms)
    {
        if (std::find(order.begin(), order.end(), action) == order.end())
            order.push_back(action);
        results[action][size] = ms;
        std::printf("  %-40s %10.2f ms\n", action.c_str(), ms);
        std::fflush(stdout);
    }

    void mainWindow(const QStringList &words)
    {
        wordstore::saveWordListFile(wordListPath(config), words);
        record("start-up (file read, window shown)",
               medianMs(
                   runs,
                   [] {
                       discardWindows();
                       prefModule::reset();
                   },
                   [] {
                       App::Event_Open();
                       (void)QTest::qWaitForWindowExposed(Window1::existing());
                   }));
        Window1 *w = Window1::existing();
        auto press = [w](QPushButton *button) {
            QTest::mouseClick(button, Qt::LeftButton);
            settle(w->LB1);
        };
        const auto nothing = [] {};

        w->SelectedLetter->setCurrentIndex(18); // S: the largest candidate list
        record("New (letter S)", medianMs(runs, nothing, [&] { press(w->MyNew); }));
        record("Enter (good word)", medianMs(
                                        runs,
                                        [w] {
                                            QTest::mouseClick(w->MyNew, Qt::LeftButton);
                                            w->MyWord->setText(Module1::RandomWord);
                                        },
                                        [&] { press(w->MyEnter); }));
        // Made from the letters but not beginning with S: the whole candidate list is searched.
        record("Enter (not in 'S' list)",
               medianMs(
                   runs,
                   [w] {
                       do {
                           QTest::mouseClick(w->MyNew, Qt::LeftButton);
                       } while (otherFirstLetter(Module1::RandomWord).isEmpty());
                       w->MyWord->setText(otherFirstLetter(Module1::RandomWord));
                   },
                   [&] { press(w->MyEnter); }));
        record("Hint 2", medianMs(
                             runs, [w] { QTest::mouseClick(w->MyNew, Qt::LeftButton); },
                             [&] { press(w->MyHint2); }));

        const std::pair<const char *, QPushButton * Window1::*> lengths[] = {
            {"2 Letter Words", &Window1::My2LetterWords},
            {"3 Letter Words", &Window1::My3LetterWords},
            {"4 Letter Words", &Window1::My4LetterWords},
            {"5 Letter Words", &Window1::My5LetterWords},
            {"6 Letter Words", &Window1::My6LetterWords},
            {"7 Letter Words", &Window1::My7LetterWords1}};
        for (const auto &[name, button] : lengths) {
            record(name, medianMs(runs, nothing, [&, button = button] { press(w->*button); }));
        }
        // The 7-letter list is shown: a key that begins no word scans every row.
        w->LB1->setFocus();
        record("results key \"z\" (7 letter list)", medianMs(runs, nothing, [&] {
                   QTest::keyClick(w->LB1, Qt::Key_Z);
                   settle(w->LB1);
               }));
        record("results key \"9\" (no match)", medianMs(runs, nothing, [&] {
                   QTest::keyClick(w->LB1, Qt::Key_9);
                   settle(w->LB1);
               }));

        record("Use My Tiles + Enter (\"retains\")",
               medianMs(
                   runs,
                   [w] {
                       QTest::mouseClick(w->MyLetters, Qt::LeftButton);
                       w->ScrambledWord->setText(QStringLiteral("retains"));
                   },
                   [&] { press(w->MyEnter); }));
        std::printf("  (7 Letter Words: %lld rows, candidates for S: %lld)\n",
                    static_cast<long long>(rowsAfter(w, w->My7LetterWords1)),
                    static_cast<long long>(w->LB2.size()));
        discardWindows();
    }

    static qsizetype rowsAfter(Window1 *w, QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        return w->LB1Rows().size();
    }

    // The word-list window over the file as it stands.
    void maintenance(const std::string &tag)
    {
        const auto closeWindow = [] {
            if (Maintenance *m = Maintenance::existing())
                m->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        record("maintenance open" + tag, medianMs(runs, closeWindow, [] {
                   Maintenance *m = Maintenance::instance(userWordList());
                   m->show();
                   settle(m->Wordwell);
               }));
        closeWindow();
        Maintenance *m = Maintenance::instance(userWordList());
        m->show();
        (void)QTest::qWaitForWindowExposed(m);
        int n = 0;
        record("maintenance add" + tag,
               medianMs(
                   runs, [&] { m->NewWord->setText(QStringLiteral("mzq%1").arg(n++)); },
                   [&] {
                       QTest::mouseClick(m->AddWord, Qt::LeftButton);
                       settle(m->Wordwell);
                   }));
        const auto selectMiddleRow = [m] {
            QAbstractItemModel *model = m->Wordwell->model();
            m->Wordwell->selectionModel()->setCurrentIndex(model->index(model->rowCount() / 2, 0),
                                                           QItemSelectionModel::ClearAndSelect);
        };
        record("maintenance delete" + tag, medianMs(runs, selectMiddleRow, [&] {
                   QTest::mouseClick(m->DeleteWord, Qt::LeftButton);
                   settle(m->Wordwell);
               }));
        record("maintenance key \"z\"" + tag, medianMs(
                                                  runs, [m] { m->Wordwell->setFocus(); },
                                                  [&] {
                                                      QTest::keyClick(m->Wordwell, Qt::Key_Z);
                                                      settle(m->Wordwell);
                                                  }));
        record("maintenance close" + tag, medianMs(
                                              runs,
                                              [&] {
                                                  m = Maintenance::instance(userWordList());
                                                  m->show();
                                                  QCoreApplication::processEvents();
                                              },
                                              closeWindow));
    }

    // An unsorted file is kept in its order until the first edit, which sorts it: each run
    // starts from the unsorted file again.
    void unsortedEdits(const QStringList &unsorted)
    {
        Maintenance *m = nullptr;
        const auto reopen = [&] {
            if (Maintenance *old = Maintenance::existing())
                old->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            wordstore::saveWordListFile(wordListPath(config), unsorted);
            m = Maintenance::instance(userWordList());
            m->show();
            settle(m->Wordwell);
        };
        record("maintenance add, unsorted file", medianMs(
                                                     runs,
                                                     [&] {
                                                         reopen();
                                                         m->NewWord->setText(QStringLiteral("mzq"));
                                                     },
                                                     [&] {
                                                         QTest::mouseClick(m->AddWord,
                                                                           Qt::LeftButton);
                                                         settle(m->Wordwell);
                                                     }));
        record("maintenance delete, unsorted file",
               medianMs(
                   runs,
                   [&] {
                       reopen();
                       m->Wordwell->selectionModel()->setCurrentIndex(
                           m->Wordwell->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
                   },
                   [&] {
                       QTest::mouseClick(m->DeleteWord, Qt::LeftButton);
                       settle(m->Wordwell);
                   }));
        if (Maintenance *old = Maintenance::existing())
            old->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const OffscreenSession config;
    QApplication app(argc, argv);
    QuietDesktop desktop;

    // Optional argument: the largest size to run (for a quick look), e.g. 300000.
    const qsizetype largest = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    const std::vector<std::pair<qsizetype, int>> sizes = {
        {wordstore::defaultWordSet().size(), 11}, {300000, 7}, {1000000, 5}};

    Results results;
    std::vector<std::string> order;
    std::vector<qsizetype> measured;
    for (const auto &[size, runs] : sizes) {
        if (size > largest)
            break;
        const bool longLines = size >= 1000000;
        std::printf("%lld words%s, median of %d runs\n", static_cast<long long>(size),
                    longLines ? " (with 14 lines of 1-100 KB)" : "", runs);
        const QStringList words = syntheticList(size, longLines);
        Bench bench{config, results, order, size, runs};
        bench.mainWindow(words);
        bench.maintenance("");
        QStringList unsorted = words;
        std::shuffle(unsorted.begin(), unsorted.end(), std::mt19937(42));
        bench.unsortedEdits(unsorted);
        measured.push_back(size);
    }

    std::printf("\n%-40s", "median ms");
    for (qsizetype size : measured)
        std::printf(" %10lld", static_cast<long long>(size));
    if (measured.size() == 3)
        std::printf(" %8s", "300k->1M");
    std::printf("\n");
    for (const std::string &action : order) {
        std::printf("%-40s", action.c_str());
        for (qsizetype size : measured)
            std::printf(" %10.2f", results[action][size]);
        if (measured.size() == 3 && results[action][measured[1]] > 0)
            std::printf(" %7.1fx", results[action][measured[2]] / results[action][measured[1]]);
        std::printf("\n");
    }
    discardWindows();
    return 0;
}

// Find Words from the click on Find to the painted results table, at the default set's 51,949
// words and at 1,000,000 words, each as a ratio to one plain pass over the same bytes measured
// in the same run: tiles with two blanks, patterns, a pattern with tiles, hostile patterns, and
// the same with Show Scores on (one sort more). Before them, Find Words… from the menu, and the
// list's letter signatures that it has made beside it; then the search alone on one thread and
// split among the cores. Offscreen; prints figures and never fails on time.
#include "core/board_search.h"
#include "core/board_search_threads.h"
#include "core/user_word_list.h"
#include "core/word_pattern.h"
#include "offscreen_session.h"
#include "quiet_desktop.h"
#include "synthetic_words.h"
#include "timing.h"
#include "ui/find_words/find_words.h"
#include "ui/game/window1.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

volatile qsizetype g_sink = 0;

struct Search
{
    const char *name;
    QString pattern;
    QString tiles;
};

const Search kSearches[] = {
    {"tiles \"retai??\" (two blanks)", {}, QStringLiteral("retai??")},
    {"pattern \"?a?e*\"", QStringLiteral("?a?e*"), {}},
    {"pattern \"*ing\"", QStringLiteral("*ing"), {}},
    {"pattern \"s????\" with tiles \"?tare\"", QStringLiteral("s????"), QStringLiteral("?tare")},
    {"hostile: \"*a*a*a*a*a*a*a*b\"", QStringLiteral("*a*a*a*a*a*a*a*b"), {}},
    {"hostile: 200 \"*\" (every word)", QString(200, QLatin1Char('*')), {}},
};

board::Query queryOf(const Search &search)
{
    board::Query q;
    if (!search.pattern.isEmpty())
        q.pattern = board::parsePattern(search.pattern).pattern;
    q.tiles = search.tiles;
    return q;
}

void compare(Window1 *w, const wordstore::WordStore &words, const char *label)
{
    w->setMyDictionary(words);
    const QByteArray bytes = words.serialize();
    std::printf("\n%s (%lld words, %.1f MB, %d threads)\n", label, qint64(words.size()),
                double(bytes.size()) / 1e6, QThread::idealThreadCount());
    const int runs = 21;
    const bench::Figures pass =
        bench::measure(runs, bench::nothing, [&] { g_sink = g_sink + bench::plainPass(bytes); });
    std::printf("  %-46s %8.2f ms\n", "one plain pass (the floor)", pass.median);
    auto row = [&](const char *name, const bench::Figures &f, qsizetype found) {
        std::printf("  %-46s %8.2f ms  ratio %5.2f  (slowest %.2f ms, %lld words)\n", name,
                    f.median, f.median / pass.median, f.max, qint64(found));
    };

    // Find Words… from the menu, as the player opens it: the window shows, and the list's
    // letter signatures are made for the searches to come (once a list).
    FindWords *find = nullptr;
    const bench::Figures opening = bench::measure(1, bench::nothing, [&] {
        w->SearchFindWords()->trigger();
        find = FindWords::instance(w);
        find->repaint();
    });
    row("Find Words… to the window shown", opening, words.size());
    // Its letter signatures are made beside it, on a thread of the pool; the searches below
    // are timed with them.
    QDeadlineTimer patience(10000);
    const bench::Figures signatures = bench::measure(1, bench::nothing, [&] {
        while (words.madeLetterSignatures().empty() && !patience.hasExpired())
            QThread::usleep(100);
    });
    if (words.madeLetterSignatures().empty())
        std::printf("  letter signatures NOT MADE within 10 s: the searches read every row\n");
    else
        row("then its letter signatures made beside it", signatures, words.size());
    std::printf("  the search alone, on one thread / on every core:\n");
    for (const Search &search : kSearches) {
        const board::Query q = queryOf(search);
        qsizetype found = 0;
        const bench::Figures one = bench::measure(
            runs, bench::nothing, [&] { found = board::find(words, q).words.size(); });
        const bench::Figures split = bench::measure(
            runs, bench::nothing, [&] { found = board::findOnThreads(words, q).words.size(); });
        std::printf("  %-46s %8.2f ms / %6.2f ms  ratios %5.2f / %5.2f\n", search.name, one.median,
                    split.median, one.median / pass.median, split.median / pass.median);
        g_sink = g_sink + found;
    }

    for (const bool scores : {false, true}) {
        if (w->boardOptions().showScores != scores)
            w->SearchShowScores()->trigger();
        std::printf("  click on Find to painted table%s:\n", scores ? ", Show Scores on" : "");
        for (const Search &search : kSearches) {
            find->Pattern->setText(search.pattern);
            find->MyTiles->setText(search.tiles);
            const bench::Figures f = bench::measure(runs, bench::nothing, [&] {
                QTest::mouseClick(find->Find, Qt::LeftButton);
                w->LB1->viewport()->repaint(); // the rows on screen, drawn
            });
            row(search.name, f, w->LB1->model()->rowCount());
        }
    }
    if (w->boardOptions().showScores)
        w->SearchShowScores()->trigger();
}

} // namespace

int main(int argc, char *argv[])
{
    const OffscreenSession session;
    QApplication app(argc, argv);
    QuietDesktop desktop;
    wordstore::UserWordList list;
    Window1 *w = Window1::instance(list);
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    compare(w, wordstore::defaultWordStore(), "default word set");
    compare(w, bench::syntheticStore(1000000), "one million words");
    delete w;
    return 0;
}

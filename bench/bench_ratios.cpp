// Side-by-side figures, each printed as a ratio to a floor measured in the same run:
// - start-up to the first shown main window, against a bare Qt window of the same size built
//   here, each in a fresh process, runs interleaved; and against the same window showing one
//   line of text, which adds what any window with text pays (the font system's start);
// - the peak memory of a session (start-up, New, Hint 2, Maintenance open, add, delete,
//   close) against the bare window's process;
// - tile search and Hint 2 against one plain pass over the same bytes;
// - Maintenance open, add and delete: until the word list is painted, and until the handler is
//   done (for an edit, the list saved safely on disk).
// At the default set's 51,949 words and at 1,000,000 words. Prints figures; never fails on time.
#include "core/file_replace.h"
#include "core/finders.h"
#include "core/large_buffers.h"
#include "core/module1.h"
#include "core/puzzle.h"
#include "core/word_list_file.h"
#include "core/word_store.h"
#include "quiet_desktop.h"
#include "synthetic_words.h"
#include "timing.h"
#include "ui/app/app.h"
#include "ui/game/window1.h"
#include "ui/word_list/maintenance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

volatile qsizetype g_sink = 0;

using wordstore::WordStore;

// ---- Child processes: one start-up each ----

// When the Maintenance window's word list is first painted after start().
class PaintClock : public QObject
{
public:
    void start()
    {
        m_paintedNs = -1;
        m_clock.start();
    }
    double paintedMs() const { return m_paintedNs < 0 ? -1 : double(m_paintedNs) / 1e6; }
    double elapsedMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_paintedNs < 0 && m_clock.isValid()) {
            const Maintenance *m = Maintenance::existing();
            if (m && watched == m->Wordwell->viewport())
                m_paintedNs = m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_paintedNs = -1;
};

// Median and slowest of the runs: until the list was painted, and until the action was done.
struct PaintedFigures
{
    bench::Figures painted;
    bench::Figures done;
};

PaintedFigures measurePainted(PaintClock &clock, int runs, const std::function<void()> &prepare,
                              const std::function<void()> &act)
{
    std::vector<double> painted, done;
    for (int i = 0; i < runs; ++i) {
        prepare();
        clock.start();
        act();
        done.push_back(clock.elapsedMs());
        painted.push_back(clock.paintedMs());
    }
    std::sort(painted.begin(), painted.end());
    std::sort(done.begin(), done.end());
    return {{painted[painted.size() / 2], painted.back()}, {done[done.size() / 2], done.back()}};
}

// Prints "shown <ms since the process began> <peak KiB>" once the window is exposed; the
// app then plays a short session and prints "session <peak KiB>" and its Maintenance figures.
int child(const QString &kind, int argc, char **argv)
{
    // As the program's main() does.
    ignoreFileSizeSignal();
    returnLargeBuffersToSystem();
    QApplication app(argc, argv);
    if (kind == QLatin1String("bare") || kind == QLatin1String("text")) {
        QWidget window;
        window.resize(555, 300);
        if (kind == QLatin1String("text"))
            (new QLabel(QStringLiteral("Tilewise Aid"), &window))->move(20, 20);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        std::printf("shown %lld\nsession %lld\n", bench::peakResidentKiB(),
                    bench::peakResidentKiB());
        std::fflush(stdout);
        std::_Exit(0);
    }
    QuietDesktop desktop;
    App::Event_Open();
    Window1 *w = Window1::existing();
    if (!w || !QTest::qWaitForWindowExposed(w))
        return 1;
    std::printf("shown %lld\n", bench::peakResidentKiB());
    std::fflush(stdout);
    if (kind == QLatin1String("startup")) // start-up alone, for a profiler
        std::_Exit(0);

    auto settle = [] { QCoreApplication::processEvents(); };
    w->MyNew->click();
    w->MyHint2->click();
    settle();
    PaintClock clock;
    app.installEventFilter(&clock);
    const int runs = 5;
    const PaintedFigures open = measurePainted(
        clock, runs,
        [] {
            if (Maintenance *m = Maintenance::existing())
                m->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&] {
            w->_WordMaintenanceShowMaintenance_Action();
            settle();
        });
    Maintenance *m = Maintenance::existing();
    const PaintedFigures add = measurePainted(
        clock, runs, [&] { m->NewWord->setText(QStringLiteral("blickq")); },
        [&] {
            m->AddWord->click();
            settle();
        });
    const PaintedFigures remove = measurePainted(
        clock, runs,
        [&] {
            const QModelIndex middle =
                m->Wordwell->model()->index(m->Wordwell->model()->rowCount() / 2, 0);
            m->Wordwell->selectionModel()->setCurrentIndex(middle,
                                                           QItemSelectionModel::ClearAndSelect);
        },
        [&] {
            m->DeleteWord->click();
            settle();
        });
    m->close();
    settle();
    std::printf("session %lld\n", bench::peakResidentKiB());
    for (const auto &[name, f] :
         {std::pair("open", open), std::pair("add", add), std::pair("delete", remove)})
        std::printf("%s %.2f %.2f %.2f %.2f\n", name, f.painted.median, f.painted.max,
                    f.done.median, f.done.max);
    std::fflush(stdout);
    std::_Exit(0);
}

struct ChildResult
{
    double startMs = 0;
    QMap<QString, QList<double>> values; // first word of a line: the numbers after it
};

ChildResult runChild(const QString &kind, const QString &configDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    ChildResult result;
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind});
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(30000))
        out += process.readAllStandardOutput();
    result.startMs = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished(120000);
    out += process.readAllStandardOutput();
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 2)
            continue;
        QList<double> numbers;
        for (qsizetype i = 1; i < parts.size(); ++i)
            numbers << parts[i].toDouble();
        result.values.insert(QString::fromLatin1(parts[0]), numbers);
    }
    return result;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

void compareStartUps(const WordStore &words, const QString &label)
{
    QTemporaryDir config;
    wordstore::saveWordListFile(
        QDir(config.path()).filePath(QString::fromLatin1(wordstore::kWordListFileName)), words);

    const int runs = 9;
    QList<double> bare, text, app, bareKiB, appKiB;
    ChildResult last;
    for (int i = 0; i < runs; ++i) { // interleaved, so that all see the same machine
        const ChildResult b = runChild(QStringLiteral("bare"), config.path());
        text << runChild(QStringLiteral("text"), config.path()).startMs;
        last = runChild(QStringLiteral("app"), config.path());
        bare << b.startMs;
        app << last.startMs;
        bareKiB << b.values.value(QStringLiteral("session")).value(0);
        appKiB << last.values.value(QStringLiteral("session")).value(0);
    }
    std::printf("\n%s (%lld words, file %.1f MB)\n", qPrintable(label), qint64(words.size()),
                double(words.serialize().size()) / 1e6);
    std::printf("  %-38s %9.1f ms  vs bare %7.1f ms  ratio %5.2f\n",
                "start-up to first shown window", median(app), median(bare),
                median(app) / median(bare));
    std::printf("  %-38s %9.1f ms  vs text %7.1f ms  ratio %5.2f (bare window with a label)\n", "",
                median(app), median(text), median(app) / median(text));
    std::printf("  %-38s %9.1f MiB vs bare %7.1f MiB ratio %5.2f\n", "peak memory of a session",
                median(appKiB) / 1024, median(bareKiB) / 1024, median(appKiB) / median(bareKiB));
    const double storeBytes = double(words.serialize().size()) + 4.0 * double(words.size() + 1);
    std::printf("  %-38s %9.1f B   above the bare window; the store itself %.1f B\n",
                "memory per word", (median(appKiB) - median(bareKiB)) * 1024 / double(words.size()),
                storeBytes / double(words.size()));
    for (const char *what : {"open", "add", "delete"}) {
        const QList<double> v = last.values.value(QString::fromLatin1(what));
        std::printf("  Maintenance %-9s painted %6.2f ms (slowest %6.2f)  done %6.2f ms (slowest "
                    "%6.2f)\n",
                    what, v.value(0), v.value(1), v.value(2), v.value(3));
    }
}

// Searches in this process, on the same rows.
void compareSearches(const WordStore &words)
{
    const QByteArray bytes = words.serialize();
    const bench::Figures pass =
        bench::measure(21, bench::nothing, [&] { g_sink = g_sink + bench::plainPass(bytes); });
    QRandomGenerator rng(2024);
    QStringList letters = puzzle::letterList(QStringLiteral("retains"));
    puzzle::scramble(letters, rng);
    const QString scrambled = letters.join(QString());
    for (const auto &[name, tiles] :
         {std::pair("tile search \"retains\"", QStringLiteral("retains")),
          std::pair("Hint 2 (scrambled letters)", scrambled),
          std::pair("tile search \"qz\"", QStringLiteral("qz"))}) {
        const bench::Figures search = bench::measure(21, bench::nothing, [&, &t = tiles] {
            g_sink = g_sink + finders::tileSearch(words, t).size();
        });
        std::printf("  %-38s %9.2f ms  vs one byte pass %6.2f ms  ratio %5.2f\n", name,
                    search.median, pass.median, search.median / pass.median);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLatin1(argv[2]), argc, argv);
    QCoreApplication app(argc, argv);
    // --searches: the searches alone, without the child processes.
    const bool searchesOnly = argc >= 2 && qstrcmp(argv[1], "--searches") == 0;
    const std::pair<WordStore, QString> sizes[] = {
        {wordstore::defaultWordStore(), QStringLiteral("default word set")},
        {bench::syntheticStore(1000000), QStringLiteral("one million words")}};
    for (const auto &[words, label] : sizes) {
        if (searchesOnly)
            std::printf("\n%s (%lld words)\n", qPrintable(label), qint64(words.size()));
        else
            compareStartUps(words, label);
        compareSearches(words);
    }
    return 0;
}

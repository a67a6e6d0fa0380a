#include "ui/desktop/background_work.h"

#include "ui/desktop/desktop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <climits>
#include <memory>
#include <vector>

namespace {

// The long work under way (innermost last), and what runs once all of it has stopped.
struct LongWork
{
    std::vector<std::atomic<bool> *> cancelFlags;
    std::vector<std::function<void()>> afterStop;
    bool stopping = false;
};

LongWork &longWork()
{
    static LongWork work;
    return work;
}

// Once no long work is on the stack any more: the queued continuations run from the event loop,
// after the callers of the work have returned.
void runAfterStopWhenIdle()
{
    LongWork &work = longWork();
    if (!work.cancelFlags.empty() || work.afterStop.empty())
        return;
    std::vector<std::function<void()>> then;
    then.swap(work.afterStop);
    QTimer::singleShot(0, QCoreApplication::instance(), [then = std::move(then)] {
        longWork().stopping = false;
        for (const std::function<void()> &step : then)
            step();
    });
}

} // namespace

bool runWithProgress(QWidget *parent, const QString &label,
                     const std::function<bool(const wordimport::Progress &)> &work)
{
    if (longWork().stopping)
        return false;
    // On the heap, watched: should its parent go while the work runs, the dialog goes with it and
    // is not deleted a second time here.
    QPointer<QProgressDialog> dialog =
        new QProgressDialog(label, QObject::tr("Cancel"), 0, 1000, parent);
    dialog->setWindowTitle(QObject::tr("Tilewise Aid"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setMinimumDuration(INT_MAX); // shown by the timer below, not by its own guess
    // Its bar is read by what it measures: the label says what is being done.
    if (auto *bar = dialog->findChild<QProgressBar *>())
        bar->setAccessibleName(label);

    std::atomic<bool> cancelled = false;
    std::atomic<int> reported = 0;
    bool finished = false;
    bool completed = false;
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, [&] {
        cancelled = true;
        dialog->hide();
    });
    QTimer::singleShot(desktop().progressDelayMs(), dialog, [&] {
        if (finished || cancelled)
            return;
        desktop().showProgress(*dialog);
    });

    // Receives the worker's reports on this thread; it goes before the dialog, taking any report
    // still queued with it.
    auto inbox = std::make_unique<QObject>();
    const wordimport::Progress progress = [&](double done) {
        const int permille = int(done * 1000);
        if (reported.exchange(permille) != permille) {
            QMetaObject::invokeMethod(
                inbox.get(),
                [dialog, permille] {
                    if (dialog)
                        dialog->setValue(permille);
                },
                Qt::QueuedConnection);
        }
        return !cancelled;
    };
    longWork().cancelFlags.push_back(&cancelled);
    std::unique_ptr<QThread> worker(QThread::create([&] { completed = work(progress); }));
    QObject::connect(worker.get(), &QThread::finished, inbox.get(), [&] { finished = true; });
    worker->start();
    // After Cancel the loop waits for the worker to notice; it stops at its next report.
    while (!finished) {
        const bool answering = dialog && dialog->isVisible();
        QCoreApplication::processEvents(
            QEventLoop::WaitForMoreEvents |
            (answering ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
    }
    worker->wait();
    longWork().cancelFlags.pop_back();
    inbox.reset();
    delete dialog.data();
    runAfterStopWhenIdle();
    return completed && !cancelled;
}

bool longWorkRunning()
{
    return !longWork().cancelFlags.empty();
}

void stopLongWork(std::function<void()> then)
{
    LongWork &work = longWork();
    if (work.cancelFlags.empty() && !work.stopping) {
        then();
        return;
    }
    work.stopping = true;
    for (std::atomic<bool> *cancelled : work.cancelFlags)
        *cancelled = true;
    work.afterStop.push_back(std::move(then));
    runAfterStopWhenIdle();
}

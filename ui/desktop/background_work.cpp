#include "ui/desktop/background_work.h"

#include "ui/desktop/desktop.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <climits>
#include <memory>

bool runWithProgress(QWidget *parent, const QString &label,
                     const std::function<bool(const wordimport::Progress &)> &work)
{
    QProgressDialog dialog(label, QObject::tr("Cancel"), 0, 1000, parent);
    dialog.setWindowTitle(QCoreApplication::applicationName());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setMinimumDuration(INT_MAX); // shown by the timer below, not by its own guess

    std::atomic<bool> cancelled = false;
    std::atomic<int> reported = 0;
    bool finished = false;
    bool completed = false;
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        cancelled = true;
        dialog.hide();
    });
    QTimer::singleShot(desktop().progressDelayMs(), &dialog, [&] {
        if (finished || cancelled)
            return;
        desktop().showProgress(dialog);
    });

    // Receives the worker's reports on this thread; declared after the dialog, so that it goes
    // first and takes any report still queued with it.
    QObject inbox;
    const wordimport::Progress progress = [&](double done) {
        const int permille = int(done * 1000);
        if (reported.exchange(permille) != permille) {
            QMetaObject::invokeMethod(
                &inbox, [&dialog, permille] { dialog.setValue(permille); }, Qt::QueuedConnection);
        }
        return !cancelled;
    };
    std::unique_ptr<QThread> worker(QThread::create([&] { completed = work(progress); }));
    QObject::connect(worker.get(), &QThread::finished, &inbox, [&] { finished = true; });
    worker->start();
    // After Cancel the loop waits for the worker to notice; it stops at its next report.
    while (!finished) {
        const bool answering = dialog.isVisible();
        QCoreApplication::processEvents(
            QEventLoop::WaitForMoreEvents |
            (answering ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
    }
    worker->wait();
    return completed && !cancelled;
}

// The new-version dialog with descriptions of every size an update document can carry, from the
// reply to the dialog on the screen, offscreen, against a floor measured in the same run: the
// same dialog with a one-line description. Prints figures and ratios; never fails on time.
#include "offscreen_session.h"
#include "quiet_desktop.h"
#include "timing.h"
#include "ui/update/update_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <cstdio>

namespace {

// Shows each message box until it is on the screen, then answers Cancel.
class ShowingDesktop : public QuietDesktop
{
public:
    QAbstractButton *runMessageBox(QMessageBox &box) override
    {
        box.show();
        (void)QTest::qWaitForWindowExposed(&box);
        box.hide();
        return box.button(QMessageBox::Cancel);
    }
};

double showDialog(const QString &description)
{
    return bench::medianMs(
        5, [] { updateWindow::instance(); },
        [&] {
            updateWindow::existing()->askUpgrade(QStringLiteral("9.9.9"), description, QString(),
                                                 false);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
}

} // namespace

int main(int argc, char *argv[])
{
    const OffscreenSession session;
    QApplication app(argc, argv);
    ShowingDesktop desktop;

    QString releaseNotes;
    for (int line = 1; line <= 1000; ++line)
        releaseNotes += QString("Line %1 of the release notes, long enough to wrap.\n").arg(line);
    struct Case
    {
        const char *name;
        QString description;
    };
    const Case cases[] = {
        {"1,000 lines of release notes", releaseNotes},
        {"60,000 line breaks", QString(60000, QLatin1Char('\n'))},
        {"one 60,000-letter word", QString(60000, QLatin1Char('x'))},
    };

    showDialog(QStringLiteral("Warm-up."));
    const double floor = showDialog(QStringLiteral("Fixes a spelling mistake."));
    std::printf("New-version dialog, from the reply to the dialog shown (median of 5)\n");
    std::printf("%-32s %8.2f ms   (floor)\n", "one-line description", floor);
    for (const Case &c : cases) {
        const double ms = showDialog(c.description);
        std::printf("%-32s %8.2f ms   %6.1f x floor\n", c.name, ms, ms / floor);
    }
    return 0;
}

/*
 * Supplies the Desktop that the program reaches through desktop(). That is a SystemDesktop passing
 * each call to Qt or playLaserSound, unless installDesktop has set a replacement. installDesktop
 * returns the previous replacement so a caller can restore it, and passing nullptr returns to the
 * system one.
 */
#include "ui/system_desktop.h"

#include "ui/laser_sound.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QUrl>

namespace {

Desktop *&installed()
{
    static Desktop *replacement = nullptr;
    return replacement;
}

} // namespace

Desktop &desktop()
{
    static SystemDesktop system;
    if (Desktop *replacement = installed())
        return *replacement;
    return system;
}

Desktop *installDesktop(Desktop *replacement)
{
    Desktop *previous = installed();
    installed() = replacement;
    return previous;
}

void SystemDesktop::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void SystemDesktop::beep()
{
    QApplication::beep();
}

QAbstractButton *SystemDesktop::runMessageBox(QMessageBox &box)
{
    QPointer<QMessageBox> alive(&box);
    box.exec();
    // If the box is destroyed while exec() runs, the QPointer turns null and nullptr is returned
    // instead of reading a deleted box.
    return alive ? box.clickedButton() : nullptr;
}

std::unique_ptr<QPrinter> SystemDesktop::runPrintDialog()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

void SystemDesktop::quit(int status)
{
    QCoreApplication::exit(status);
}

int SystemDesktop::availableScreenHeight()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().height();
    // Zero when there is no primary screen.
    return 0;
}

void SystemDesktop::playLaser()
{
    playLaserSound();
}

/*
 * Implements the desktop with Qt's own services, and keeps the process-wide choice of which
 * Desktop desktop() returns. That is a function-local SystemDesktop, unless a replacement pointer
 * has been set by installDesktop. installDesktop returns the pointer it displaced, so the caller
 * can put it back. The other methods pass straight to Qt dialogs, turning a cancel into an empty
 * or null result.
 */
#include "ui/desktop/system_desktop.h"

#include "ui/desktop/laser_sound.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QUrl>

namespace {

// Returning a reference to the static lets the same call both read and assign the replacement,
// which starts null.
Desktop *&installed()
{
    static Desktop *replacement = nullptr;
    return replacement;
}

} // namespace

Desktop &desktop()
{
    static SystemDesktop system;
    // A null replacement falls back to the system desktop. Null is both the starting state and
    // what installDesktop(nullptr) restores.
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
    // exec runs events that may destroy the box along with its parent; clickedButton is only read
    // while the box still exists.
    return alive ? box.clickedButton() : nullptr;
}

std::unique_ptr<QPrinter> SystemDesktop::runPrintDialog()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), nullptr);
    // On cancel the unique_ptr frees the printer; only an accepted dialog hands it to the caller.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

QStringList SystemDesktop::chooseFilesToOpen(QWidget *parent, const QString &caption,
                                             const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, QDir::homePath(), filter);
}

QString SystemDesktop::chooseFileToSave(QWidget *parent, const QString &caption,
                                        const QString &suggestedName, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggestedName),
                                        filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString SystemDesktop::askForText(QWidget *parent, const QString &caption, const QString &prompt)
{
    bool given = false;
    const QString text =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, QString(), &given);
    // A cancel gives a null QString, whatever the field held.
    return given ? text : QString();
}

int SystemDesktop::progressDelayMs()
{
    return 400;
}

void SystemDesktop::showProgress(QProgressDialog &dialog)
{
    dialog.show();
}

void SystemDesktop::quit(int status)
{
    QCoreApplication::exit(status);
}

int SystemDesktop::availableScreenHeight()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().height();
    // Without a primary screen this is 0; letInformativeTextScroll then uses its floor of 100
    // pixels.
    return 0;
}

void SystemDesktop::playLaser()
{
    playLaserSound();
}

/*
 * Runs one update check in a modal dialog shared through SingleWindow. The first show calls
 * Event_Open, which starts the UpdateExchange on documentAddress(). A received document is parsed
 * into version, description and a free flag. A differing version leads to askUpgrade, a matching
 * one to a notice; a failure shows a warning with its code. The notice and failure paths close the
 * dialog and reach the other windows through Neighbours. Closing, done() and destruction each call
 * cancel on the exchange.
 */
#include "ui/update/update_window.h"

#include "net/update_document.h"
#include "net/update_exchange.h"
#include "ui/desktop/desktop.h"
#include "ui/desktop/plain_message.h"
#include "ui/desktop/scrolling_message_text.h"
#include "ui/kit/controls.h"
#include "ui/kit/design_fonts.h"
#include "version.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

QUrl &addressOverride()
{
    // Process-wide and set by setDocumentAddress; while empty, documentAddress() falls back to the
    // default.
    static QUrl address;
    return address;
}

} // namespace

updateWindow *updateWindow::instance()
{
    return shared([] { return new updateWindow; });
}

void updateWindow::closeVersionWindow()
{
    // The callback is empty unless setNeighbours supplied one, and then this does nothing.
    if (m_neighbours.closeVersionWindow)
        m_neighbours.closeVersionWindow();
}

void updateWindow::focusMainWindow()
{
    // The QPointer turns null once the main window is destroyed; a hidden main window is not
    // activated.
    if (m_neighbours.mainWindow && m_neighbours.mainWindow->isVisible())
        m_neighbours.mainWindow->activateWindow();
}

void updateWindow::setDocumentAddress(const QUrl &address)
{
    addressOverride() = address;
}

QUrl updateWindow::documentAddress()
{
    const QUrl &address = addressOverride();
    return address.isEmpty() ? updatedoc::defaultDocumentAddress() : address;
}

updateWindow::updateWindow()
{
    setObjectName(QStringLiteral("updateWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Update"));
    setAccessibleName(windowTitle());
    setModal(true);
    setFixedSize(300, 120);

    Label1 = makeLabel(this, "Label1", tr("Checking for update..."), {20, 19, 266, 20}, arial(12));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 46, 260, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(tr("Update check progress"));

    hp = new UpdateExchange(this);
    hp->setObjectName(QStringLiteral("hp"));
    connect(hp, &UpdateExchange::documentReceived, this, &updateWindow::hp_PageReceived);
    connect(hp, &UpdateExchange::failed, this, &updateWindow::hp_Error);

    PushButton1 = makeButton(this, "PushButton1", tr("Cancel"), {208, 80, 72, 20}, systemFont());
    PushButton1->setAccessibleName(PushButton1->text());
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
}

updateWindow::~updateWindow()
{
    // Cancelling here also covers a deletion that comes without a close event or done().
    release();
    dropRequest();
}

void updateWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_opened limits the check to the first show; later show events do not start another.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void updateWindow::closeEvent(QCloseEvent *event)
{
    // The request is cancelled before the base close handling runs.
    dropRequest();
    SingleWindow::closeEvent(event);
}

void updateWindow::done(int result)
{
    dropRequest(); // QDialog::done() closes without a close event
    release();
    QDialog::done(result);
}

void updateWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape presses Cancel, like Return (which QDialog sends to the default button).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() goes through PushButton1_Action, so Escape closes exactly as Cancel does rather
        // than through QDialog's reject().
        PushButton1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void updateWindow::Event_Open()
{
    // With both minimum and maximum at zero, Qt shows a busy indicator instead of a percentage.
    ProgressBar1->setMaximum(0); // indeterminate

    hp->start(documentAddress());

    // The main window does not take the focus here: Qt would activate it behind this modal
    // window, whose Cancel (Return, Escape) would then be out of the keyboard's reach. It gets
    // the focus back when the check ends.
}

void updateWindow::dropRequest()
{
    hp->cancel();
}

void updateWindow::showMessage(const QString &text, QMessageBox::Icon icon)
{
    showPlainMessage(this, icon, tr("Tilewise Aid"), text);
}

void updateWindow::hp_PageReceived(const QString &content)
{
    // An empty document closes the dialog without a message and leaves the version window open.
    if (content.isEmpty()) {
        close();
        return;
    }
    const QString version = updatedoc::returnValue(content, QStringLiteral("CurrentVersion"));
    const QString description = updatedoc::returnValue(content, QStringLiteral("Description"));
    const bool free = updatedoc::isFree(updatedoc::returnValue(content, QStringLiteral("Free")));

    ProgressBar1->hide();

    // When sameVersion reports a different version, the upgrade offer takes over and this path
    // ends; askUpgrade decides whether the dialog closes.
    if (!updatedoc::sameVersion(version)) {
        // The document names no download address.
        askUpgrade(version, description, QString(), free);
        return;
    }
    Label1->setText(tr("This version is current."));
    // repaint() draws the new text at once, before the message box below takes over.
    Label1->repaint();
    // The message runs in its own event loop, during which the dialog may be closed and deleted;
    // self then turns null and close() is skipped.
    QPointer<updateWindow> self(this);
    showMessage(tr("You are using the current version. No update is available."),
                QMessageBox::Information);
    if (self)
        close();
    closeVersionWindow();
}

void updateWindow::askUpgrade(const QString &version, const QString &description,
                              const QString &downloadAddress, bool free)
{
    QPointer<updateWindow> self(this);
    // The box is on the heap with the dialog as its parent, and a QPointer tracks it: if the
    // dialog is deleted while the box runs, the box goes too, and the delete below does nothing.
    QPointer<QMessageBox> box = new QMessageBox(this);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(tr("New version available!"));
    box->setText(updatedoc::newVersionMessage(version, free));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(description);
    // The description comes from the network: never let its label take it for markup.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QAbstractButton *download = box->button(QMessageBox::Ok);
    // The extra button has no standard role, so it is recognised afterwards by comparing pointers.
    QAbstractButton *website = box->addButton(tr("Go to Website"), QMessageBox::ActionRole);
    website->setAccessibleName(website->text());
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    letInformativeTextScroll(*box);

    QAbstractButton *pressed = desktop().runMessageBox(*box);
    // Both flags are read before the box is deleted; both are false for Cancel or when
    // runMessageBox returns nullptr.
    const bool toWebsite = pressed && pressed == website;
    const bool toDownload = pressed && pressed == download;
    delete box.data();
    if (!self)
        return;

    const QUrl site(QString::fromLatin1(AppVersion::webSite));
    if (toWebsite) {
        desktop().openUrl(site); // the window stays open until the user closes it
        return;
    }
    if (toDownload) {
        // Without a download address the web site, which offers the download, opens instead.
        desktop().openUrl(downloadAddress.isEmpty() ? site : QUrl(downloadAddress));
    }
    // Download, Cancel and a box that returned no button all close the dialog here.
    close();
}

void updateWindow::hp_Error(int code)
{
    desktop().beep();
    QPointer<updateWindow> self(this);
    showMessage(tr("There was a communication error with the website. Please try again later. "
                   "(Code: %1)")
                    .arg(code),
                QMessageBox::Warning);
    if (self)
        close();
    closeVersionWindow();
    focusMainWindow();
}

void updateWindow::PushButton1_Action()
{
    // Cancel goes through close(), so closeEvent cancels the request.
    close();
}

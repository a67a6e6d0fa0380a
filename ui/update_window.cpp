/*
 * Runs the update check in a modal dialog kept as the single shared window through SharedInstance.
 * The first show starts an UpdateExchange on documentAddress(). A reply is parsed into a version,
 * a description and a free flag, which leads either to an upgrade offer or to a notice that this
 * version is current; a failure shows a warning with its code. The window leaves the shared slot
 * when its close is accepted, when done() runs or when it is destroyed, so the next instance()
 * builds a new one, and each of these also cancels the exchange.
 */
#include "ui/update_window.h"

#include "net/update_document.h"
#include "net/update_exchange.h"
#include "ui/desktop.h"
#include "ui/scrolling_message_text.h"
#include "ui/self_test.h"
#include "ui/shared_instance.h"
#include "version.h"

#include <QApplication>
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

// The main window names itself "Window1"; the update window does not depend on its class.
void focusMainWindow()
{
    // The first visible top-level widget named "Window1" is activated; when none is found, nothing
    // happens.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Window1") && widget->isVisible()) {
            widget->activateWindow();
            return;
        }
    }
}

void closeVersionWindow()
{
    if (selfTest *window = selfTest::existing())
        window->close();
}

} // namespace

updateWindow *updateWindow::instance()
{
    // The lambda runs only while the slot is empty, and the new window fills the slot before get()
    // returns.
    return SharedInstance<updateWindow>::get([] { return new updateWindow; });
}

updateWindow *updateWindow::existing()
{
    return SharedInstance<updateWindow>::existing();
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
    setWindowTitle(QStringLiteral("Update"));
    setAccessibleName(QStringLiteral("Update"));
    setModal(true);
    setFixedSize(300, 120);

    m_label1 = new QLabel(QStringLiteral("Checking for update..."), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(20, 19, 266, 20);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label1->setFont(QFont(QStringLiteral("Arial"), 12));

    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setGeometry(20, 46, 260, 12);
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setAccessibleName(QStringLiteral("Update check progress"));

    m_hp = new UpdateExchange(this);
    m_hp->setObjectName(QStringLiteral("hp"));
    connect(m_hp, &UpdateExchange::documentReceived, this, &updateWindow::hp_PageReceived);
    connect(m_hp, &UpdateExchange::failed, this, &updateWindow::hp_Error);

    m_pushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    m_pushButton1->setObjectName(QStringLiteral("PushButton1"));
    m_pushButton1->setGeometry(208, 80, 72, 20);
    m_pushButton1->setAccessibleName(m_pushButton1->text());
    m_pushButton1->setDefault(true);
    connect(m_pushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
}

updateWindow::~updateWindow()
{
    // release() clears the slot only when it still holds this window, so calling it again after
    // closeEvent or done() does no harm.
    SharedInstance<updateWindow>::release(this);
    dropRequest();
}

void updateWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void updateWindow::closeEvent(QCloseEvent *event)
{
    dropRequest();
    QDialog::closeEvent(event);
    // Only an accepted close releases the slot; an ignored close keeps the window shared, although
    // its request has already been cancelled.
    if (event->isAccepted())
        SharedInstance<updateWindow>::release(this);
}

void updateWindow::done(int result)
{
    dropRequest(); // QDialog::done() closes without a close event
    // done() ends the dialog without a close event, so the slot is released here as well as in
    // closeEvent.
    SharedInstance<updateWindow>::release(this);
    QDialog::done(result);
}

void updateWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape presses Cancel, like Return (which QDialog sends to the default button).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_pushButton1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void updateWindow::Event_Open()
{
    // With both minimum and maximum at zero, Qt shows a busy indicator instead of a percentage.
    m_progressBar1->setMaximum(0); // indeterminate

    m_hp->start(documentAddress());

    // The main window does not take the focus here: Qt would activate it behind this modal
    // window, whose Cancel (Return, Escape) would then be out of the keyboard's reach. It gets
    // the focus back when the check ends.
}

void updateWindow::dropRequest()
{
    m_hp->cancel();
}

void updateWindow::showMessage(const QString &text, QMessageBox::Icon icon)
{
    // On the heap: the window, its parent, may go while the box runs.
    QPointer<QMessageBox> box = new QMessageBox(icon, QStringLiteral("Tilewise Aid"),
                                                text, QMessageBox::Ok, this);
    // Plain text keeps the message from being read as markup.
    box->setTextFormat(Qt::PlainText);
    // desktop() may be a replacement installed with installDesktop, so the box runs through it
    // rather than through exec().
    desktop().runMessageBox(*box);
    delete box.data();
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

    m_progressBar1->hide();

    // When sameVersion reports a different version, the upgrade offer takes over and this path
    // ends; askUpgrade decides whether the dialog closes.
    if (!updatedoc::sameVersion(version)) {
        // The document names no download address.
        askUpgrade(version, description, QString(), free);
        return;
    }
    m_label1->setText(QStringLiteral("This version is current."));
    // repaint() draws the new text at once, before the modal message box takes over.
    m_label1->repaint();
    // The message runs in its own event loop, during which the dialog may be closed and deleted;
    // self then turns null and close() is skipped.
    QPointer<updateWindow> self(this);
    showMessage(QStringLiteral("You are using the current version. No update is available."),
                QMessageBox::Information);
    if (self)
        close();
    // closeVersionWindow is a file-local function, not a member, so it reads nothing from this
    // dialog.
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
    box->setWindowTitle(QStringLiteral("New version available!"));
    box->setText(updatedoc::newVersionMessage(version, free));
    box->setTextFormat(Qt::PlainText);
    // The informative label is found by its text matching the description; an empty description is
    // skipped, since it would match every empty label.
    box->setInformativeText(description);
    // The description comes from the network: never let its label take it for markup.
    for (QLabel *label : box->findChildren<QLabel *>())
        if (!description.isEmpty() && label->text() == description)
            label->setTextFormat(Qt::PlainText);
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QAbstractButton *download = box->button(QMessageBox::Ok);
    QAbstractButton *website =
        box->addButton(QStringLiteral("Go to Website"), QMessageBox::ActionRole);
    website->setAccessibleName(website->text());
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    letInformativeTextScroll(*box);

    // runMessageBox returns the clicked button, or nullptr when the box was destroyed while it
    // ran.
    QAbstractButton *pressed = desktop().runMessageBox(*box);
    const bool toWebsite = pressed && pressed == website;
    const bool toDownload = pressed && pressed == download;
    // Both flags were read above, so the box can go before they are used.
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
    // For code 404 the message ends in "(Code: 404)".
    showMessage(QStringLiteral("There was a communication error ") +
                    QStringLiteral("with the website. Please try ") +
                    QStringLiteral("again later. (Code: ") + QString::number(code) +
                    QLatin1Char(')'),
                QMessageBox::Warning);
    if (self)
        close();
    // Both calls are file-local functions, so they read nothing from this dialog.
    closeVersionWindow();
    focusMainWindow();
}

void updateWindow::PushButton1_Action()
{
    // Cancel goes through close(), so closeEvent cancels the request and releases the slot.
    close();
}

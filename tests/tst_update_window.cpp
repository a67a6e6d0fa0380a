// The update check end to end through the real windows, against a local HTTP server; and the
// version window that starts it.
#include "desktop_double.h"
#include "net/update_document.h"
#include "net/update_exchange.h"
#include "ui/update/self_test.h"
#include "ui/update/update_window.h"
#include "update_server.h"
#include "version.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// One dialog that the update window showed, as the user saw it.
struct Shown
{
    QString title;
    QString text;
    // Set when the box's main text format is Qt::PlainText, so markup in a version string appears
    // as typed instead of being rendered.
    bool textPlain = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // Button text with the '&' mnemonic markers removed; stays empty when the box has no default
    // button.
    QString defaultButton;
    QString labelText; // the update window's Label1 at that moment
    bool barVisible = false;
    // Stays 0 if the box never became exposed, which the height check in anotherVersion then
    // reports as a failure.
    int height = 0; // of the dialog as shown
    // The explanation text as shown: in a "label", a "text area" or nowhere ("").
    QString informativeIn;
    QString informative;
    bool informativePlain = false;    // never read as markup
    bool informativeScrolls = false;  // taller than its view, which scrolls
    bool informativeReadOnly = false; // of a text area
};

// Where and how the visible box shows its explanation text.
void readInformative(QMessageBox &box, Shown &s)
{
    // Looks the label up by the object name QMessageBox gives its informative label; it counts
    // only while visible, since a hidden label means the text is shown elsewhere or nowhere.
    auto *label = box.findChild<QLabel *>("qt_msgbox_informativelabel");
    if (label && label->isVisible()) {
        s.informativeIn = "label";
        s.informative = label->text();
        s.informativePlain = label->textFormat() == Qt::PlainText;
        // The label may sit inside a scroll area; a vertical scroll bar maximum above 0 means the
        // content is taller than the view.
        for (QScrollArea *area : box.findChildren<QScrollArea *>())
            if (area->widget() == label)
                s.informativeScrolls = area->verticalScrollBar()->maximum() > 0;
    }
    // Any visible plain text edit in the box is taken as the text area holding the explanation.
    for (QPlainTextEdit *area : box.findChildren<QPlainTextEdit *>()) {
        if (!area->isVisible())
            continue;
        // A visible label and a visible text area together would show the explanation twice, so
        // that case fails the test.
        QVERIFY2(s.informativeIn.isEmpty(), "the text is shown twice");
        s.informativeIn = "text area";
        s.informative = area->toPlainText();
        s.informativePlain = true;
        s.informativeScrolls = area->verticalScrollBar()->maximum() > 0;
        s.informativeReadOnly = area->isReadOnly();
    }
}

// The three values go in unescaped through a single multi-argument arg call, so markup in them
// becomes part of the XML as written, and a "%1" inside a value is not replaced a second time.
QString document(const QString &version, const QString &description, const QString &free)
{
    return QString("<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>%1</CurrentVersion>\n"
                   "<Description>%2</Description>\n<Free>%3</Free>\n</Update>\n")
        .arg(version, description, free);
}

// A document naming this version makes the check report that no update is available.
const QString current = QString::fromLatin1(AppVersion::shortText);
const QString currentMessage = "You are using the current version. No update is available.";
const QString webSite = QString::fromLatin1(AppVersion::webSite);

} // namespace

class TestUpdateWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opening();
    void currentVersion();
    void anotherVersion_data();
    void anotherVersion();
    void answers_data();
    void answers();
    void emptyBody_data();
    void emptyBody();
    void communicationError_data();
    void communicationError();
    void cancelWhileWaiting_data();
    void cancelWhileWaiting();

    void versionWindow();
    void versionWindowReturnStartsCheck();

private:
    void startCheck();
    // Read by the dialog handler set up in init; each test sets it before starting the check, and
    // init resets it to "cancel".
    QString answer = "cancel"; // the new-version dialog's button: cancel, ok or website
    // Every message box the update window raised during the current test, in the order they
    // appeared.
    QList<Shown> shown;
    // Optional so that init can build a fresh double for each test and cleanup can drop it.
    std::optional<DesktopDouble> desktop;
    UpdateServer *server = nullptr;
    QWidget *mainWindow = nullptr;
};

void TestUpdateWindow::initTestCase()
{
    // Without a proxy, requests to the local server go straight to it and cannot be sent through a
    // system proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Stands in for the main window, which the check gives the focus back to.
    mainWindow = new QWidget;
    mainWindow->show();
    // The main window must be active before any test, so that the return of focus to it can be
    // compared later.
    QVERIFY(QTest::qWaitForWindowActive(mainWindow));
}

void TestUpdateWindow::init()
{
    shown.clear();
    answer = "cancel";
    // Each test gets its own server, and the window is pointed at it; cleanup sets the address
    // back to an empty QUrl.
    server = new UpdateServer;
    updateWindow::setDocumentAddress(server->address());
    desktop.emplace();
    // Stands in for running a message box: it records what the user would see and returns the
    // button to treat as pressed, with no event loop waiting on a click.
    desktop->answerMessage = [this](QMessageBox &box) -> QAbstractButton * {
        Shown s;
        s.title = box.windowTitle();
        s.text = box.text();
        s.textPlain = box.textFormat() == Qt::PlainText;
        s.icon = box.icon();
        // The box is shown briefly so its layout and frame height are real; the height and the
        // explanation are read only if it actually becomes exposed.
        box.show();
        if (QTest::qWaitForWindowExposed(&box)) {
            s.height = box.frameGeometry().height();
            readInformative(box, s);
        }
        // Hidden again before returning, so cleanup's check that only the main window is visible
        // still holds.
        box.hide();
        for (QAbstractButton *button : box.buttons())
            s.buttons << button->text().remove('&');
        // Sorting makes the comparison independent of the platform's button order, giving for
        // example {"Cancel", "Go to Website", "OK"}.
        s.buttons.sort();
        if (box.defaultButton())
            s.defaultButton = box.defaultButton()->text().remove('&');
        // Captures the update window's label and progress bar as they were at the moment the
        // dialog appeared.
        if (updateWindow *window = updateWindow::existing()) {
            s.labelText = window->Label1->text();
            s.barVisible = window->ProgressBar1->isVisible();
        }
        shown << s;
        // Boxes with one button, such as the no-update note and the error note, get that button
        // whatever answer says.
        if (box.buttons().size() == 1)
            return box.buttons().first();
        if (answer == "ok")
            return box.button(QMessageBox::Ok);
        if (answer == "website")
            for (QAbstractButton *button : box.buttons())
                if (button->text() == "Go to Website")
                    return button;
        // Used for "cancel", and also for "website" when the box has no button with that text.
        return box.button(QMessageBox::Cancel);
    };
}

void TestUpdateWindow::cleanup()
{
    if (updateWindow *window = updateWindow::existing())
        window->close();
    if (selfTest *window = selfTest::existing())
        window->close();
    // Retried until neither window exists, so the next test starts without a window of either
    // kind.
    QTRY_VERIFY(!updateWindow::existing() && !selfTest::existing());
    // Any other visible top-level widget is a window or dialog left behind; its object name is
    // printed with the failure.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(widget == mainWindow || !widget->isVisible(), qPrintable(widget->objectName()));
    delete server;
    server = nullptr;
    desktop.reset();
    updateWindow::setDocumentAddress(QUrl());
}

void TestUpdateWindow::cleanupTestCase()
{
    delete mainWindow;
}

void TestUpdateWindow::startCheck()
{
    // instance() makes the window if none exists; the comparison after show confirms that asking
    // again returns the same one.
    updateWindow *window = updateWindow::instance();
    // As the version window's Check for Updates tells it.
    window->setNeighbours({[] {
                               if (selfTest *version = selfTest::existing())
                                   version->close();
                           },
                           mainWindow});
    window->show();
    QCOMPARE(updateWindow::instance(), window);
}

void TestUpdateWindow::opening()
{
    // In this mode the server takes the request but never answers, so the window stays in its
    // waiting state while it is inspected.
    server->setMode(UpdateServer::Mode::Never);
    startCheck();
    updateWindow *window = updateWindow::existing();
    QTRY_COMPARE(server->requests.size(), 1);
    QVERIFY(server->requests.first().startsWith("GET /Updates/tilewiseaid.xml HTTP/1.1\r\n"));

    QCOMPARE(window->windowTitle(), QString("Update"));
    QVERIFY(window->isModal());
    QCOMPARE(window->size(), QSize(300, 120));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->Label1->text(), QString("Checking for update..."));
    QCOMPARE(window->Label1->font().family(), QString("Arial"));
    QCOMPARE(window->Label1->font().pointSize(), 12);
    QCOMPARE(window->ProgressBar1->geometry(), QRect(20, 46, 260, 12));
    // A maximum of 0 makes QProgressBar show a busy indicator instead of a percentage.
    QCOMPARE(window->ProgressBar1->maximum(), 0);
    QVERIFY(window->ProgressBar1->isVisible());
    QCOMPARE(window->PushButton1->text(), QString("Cancel"));
    QVERIFY(window->PushButton1->isDefault());
    // Each of the three controls must have a non-empty accessible name.
    for (QWidget *control :
         {static_cast<QWidget *>(window->Label1), static_cast<QWidget *>(window->ProgressBar1),
          static_cast<QWidget *>(window->PushButton1)})
        QVERIFY(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());

    // A second show of the open window starts no second request.
    window->show();
    // Gives a second request, if one were sent, time to reach the server.
    QTest::qWait(100);
    QCOMPARE(server->requests.size(), 1);
}

void TestUpdateWindow::currentVersion()
{
    // The document names the running version, so the outcome is the single no-update note with OK.
    server->answer(200, document(current, "Same", "No").toUtf8());
    selfTest::instance()->show(); // closed by the outcome too
    startCheck();
    QTRY_VERIFY(!updateWindow::existing());

    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, currentMessage);
    QCOMPARE(shown[0].buttons, QStringList{"OK"});
    QCOMPARE(shown[0].labelText, QString("This version is current."));
    QVERIFY(!shown[0].barVisible);
    QTRY_VERIFY(!selfTest::existing());
    // The no-update outcome makes no beep and opens nothing; communicationError expects exactly
    // one beep.
    QCOMPARE(desktop->beeps, 0);
    QVERIFY(desktop->opened.isEmpty());
}

void TestUpdateWindow::anotherVersion_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("shownIn"); // of the description

    // An older version still brings up the new-version dialog: the rows show it appears for any
    // version other than the current one.
    QTest::addRow("older") << 200 << document("0.9.9", "Old", "Yes") << "0.9.9"
                           << "Old" << true << "label";
    // Free is matched without regard to case: "yes", "Yes" and "YES" are free, while "No" and an
    // absent element are paid.
    QTest::addRow("newer, free yes") << 200 << document("1.0.1", "Line 1\nLine 2", "yes") << "1.0.1"
                                     << "Line 1\nLine 2" << true << "label";
    QTest::addRow("paid, markup shown as text")
        << 200 << document("<i>2.0</i>", "<b>x</b> &amp; <a href=\"http://x\">y</a>", "No")
        << "<i>2.0</i>"
        << "<b>x</b> &amp; <a href=\"http://x\">y</a>" << false << "label";
    // Lower-case tag names in any order and with no root element are still read.
    QTest::addRow("lowercase tags, free YES")
        << 200
        << "<currentversion>3.1.4</currentversion><free>YES</free>"
           "<description>Lower</description>"
        << "3.1.4"
        << "Lower" << true << "label";
    // The first of two CurrentVersion elements counts, so "4.0" wins over the running version and
    // the dialog appears.
    QTest::addRow("first CurrentVersion counts")
        << 200
        << "<CurrentVersion>4.0</CurrentVersion><CurrentVersion>" + current +
               "</CurrentVersion><Description>D</Description>"
        << "4.0"
        << "D" << false << "label";
    // With no elements the version and description are empty and the upgrade counts as paid; the
    // dialog still appears, with no explanation text at all.
    QTest::addRow("missing elements") << 200 << "<Update>nothing</Update>"
                                      << ""
                                      << "" << false << "";
    // The status is not examined: a server's error page is read like any document.
    QTest::addRow("HTTP 500 error page")
        << 500 << "<html><body><h1>Internal Server Error</h1></body></html>"
        << ""
        << "" << false << "";
    // A 404 answer carrying a valid document is read like a 200.
    QTest::addRow("HTTP 404 naming a version") << 404 << document("5.0", "Gone", "Yes") << "5.0"
                                               << "Gone" << true << "label";
    // Complete and as written, in a dialog that fits the screen: the text scrolls. A label
    // would take seconds to lay out the longest of these before the dialog appears.
    QString longText;
    for (int line = 1; line <= 1000; ++line) // within the body cap
        longText += QString("Line %1 of the release notes, long enough to wrap.\n").arg(line);
    QTest::addRow("very long description")
        << 200 << document("6.0", longText, "No") << "6.0" << longText << false << "text area";
    // Almost all line breaks: very tall, yet short in characters.
    const QString lineBreaks = "Notes" + QString(60000, '\n') + "end";
    QTest::addRow("60,000 line breaks")
        << 200 << document("6.1", lineBreaks, "No") << "6.1" << lineBreaks << false << "text area";
    // A single word with no break points, which cannot wrap.
    const QString word(60000, 'x');
    QTest::addRow("one 60,000-letter word")
        << 200 << document("6.2", word, "No") << "6.2" << word << false << "text area";
}

void TestUpdateWindow::anotherVersion()
{
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(QString, version);
    QFETCH(QString, description);
    QFETCH(bool, free);
    QFETCH(QString, shownIn);

    server->answer(status, body.toUtf8());
    startCheck();
    QTRY_VERIFY(!updateWindow::existing()); // cancel closes it

    QCOMPARE(shown.size(), 1);
    const Shown &dialog = shown[0];
    QCOMPARE(dialog.title, QString("New version available!"));
    // The expected text comes from the same updatedoc function, so only the window's use of it is
    // tested here, not its wording.
    QCOMPARE(dialog.text, updatedoc::newVersionMessage(version, free));
    QVERIFY(dialog.textPlain);
    QVERIFY(dialog.text.contains(free ? "This is a free upgrade. " : "This is a paid upgrade. "));
    QCOMPARE(dialog.informativeIn, shownIn);
    QVERIFY(dialog.informative == description); // QCOMPARE would print 60,000 lines
    // When nothing is shown, informativePlain keeps its default of false.
    QCOMPARE(dialog.informativePlain, !shownIn.isEmpty());
    QVERIFY2(dialog.height > 0 && dialog.height <= desktop->availableScreenHeight(),
             qPrintable(QString::number(dialog.height)));
    // Only the text area scrolls and is read-only; descriptions shown in the label fit without
    // scrolling.
    QCOMPARE(dialog.informativeScrolls, shownIn == "text area");
    QCOMPARE(dialog.informativeReadOnly, shownIn == "text area");
    QCOMPARE(dialog.icon, QMessageBox::Question);
    QCOMPARE(dialog.buttons, (QStringList{"Cancel", "Go to Website", "OK"}));
    QCOMPARE(dialog.defaultButton, QString("OK"));
    // The label still reads "Checking for update..." while the dialog is up, but the progress bar
    // is already hidden.
    QCOMPARE(dialog.labelText, QString("Checking for update..."));
    QVERIFY(!dialog.barVisible);
    QVERIFY(desktop->opened.isEmpty());
    QCOMPARE(desktop->beeps, 0);
}

void TestUpdateWindow::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("opensSite");

    QTest::addRow("cancel") << "cancel" << false << false;
    // The document names no download address: the web site offers the download.
    QTest::addRow("default button") << "ok" << false << true;
    // Only this answer keeps the update window open after the dialog.
    QTest::addRow("Go to Website") << "website" << true << true;
}

void TestUpdateWindow::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, staysOpen);
    QFETCH(bool, opensSite);

    answer = button;
    server->answer(200, document("9.9.9", "New", "No").toUtf8());
    startCheck();
    // The guarded pointer becomes null once the window is deleted, so its closing can be awaited
    // below.
    QPointer<updateWindow> window = updateWindow::existing();
    QTRY_COMPARE(shown.size(), 1);
    // OK and Go to Website both open the web site through the desktop double; Cancel opens
    // nothing.
    QCOMPARE(desktop->opened, opensSite ? QList<QUrl>{QUrl(webSite)} : QList<QUrl>{});
    QTRY_COMPARE(!window.isNull(), staysOpen);
    if (staysOpen) {
        QVERIFY(window->isVisible());
        QCOMPARE(window->Label1->text(), QString("Checking for update..."));
        QVERIFY(!window->ProgressBar1->isVisible());
        // After Go to Website, the remaining window's button closes it.
        QTest::mouseClick(window->PushButton1, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
    }
    // No second dialog appears in any of these cases.
    QCOMPARE(shown.size(), 1);
}

void TestUpdateWindow::emptyBody_data()
{
    QTest::addColumn<int>("status");
    QTest::addRow("200") << 200;
    QTest::addRow("404") << 404;
}

void TestUpdateWindow::emptyBody()
{
    QFETCH(int, status);
    // An empty body closes the window silently, with no dialog and no beep, whatever the status.
    server->answer(status, QByteArray());
    startCheck();
    QTRY_VERIFY(!updateWindow::existing());
    QTRY_COMPARE(server->requests.size(), 1);
    // Leaves time for a late dialog to appear, which would then fail the check below.
    QTest::qWait(100);
    QVERIFY(shown.isEmpty());
    QCOMPARE(desktop->beeps, 0);
}

void TestUpdateWindow::communicationError_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");

    // Which ending gives which code is the exchange's (tst_update_exchange); here, what the
    // window shows for a failure, also one that the network stack never finishes.
    QTest::addRow("closed port") << "closed port" << int(QNetworkReply::ConnectionRefusedError);
    QTest::addRow("compressed bomb") << "bomb" << int(QNetworkReply::UnknownContentError);
    QTest::addRow("endless header line") << "endless" << int(QNetworkReply::UnknownContentError);
    // With a time limit shortened for the test.
    QTest::addRow("stalls mid-body") << "stall" << int(QNetworkReply::TimeoutError);
}

void TestUpdateWindow::communicationError()
{
    QFETCH(QString, fault);
    QFETCH(int, code);

    if (fault == "closed port") {
        // The server listens only to obtain a free port and is destroyed at the end of this block,
        // so connections to that port are refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        updateWindow::setDocumentAddress(
            QUrl(QString("http://127.0.0.1:%1/Updates/tilewiseaid.xml").arg(closed.serverPort())));
    } else if (fault == "bomb") {
        const QByteArray bomb = gzipBomb();
        // Content-Length gives the compressed size, so the whole bomb is delivered as a valid gzip
        // body.
        server->answerRaw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                          QByteArray::number(bomb.size()) + "\r\nConnection: close\r\n\r\n" + bomb);
    } else if (fault == "endless") {
        server->answerEndlessly("HTTP/1.1 200 OK\r\nX-Notes: ", "a");
    } else {
        server->setMode(UpdateServer::Mode::StallMidBody);
        // instance() creates the window early so its transfer's time limit can be set to 300 ms;
        // startCheck then reuses the same window.
        updateWindow::instance()->hp->setTimeLimit(300ms);
    }
    // With a second window active, getting the focus back proves it went to the main window and
    // not merely to the most recent one.
    QWidget otherWindow; // the focus goes back to the main window, not just to any window
    otherWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    selfTest::instance()->show();
    startCheck();
    QTRY_VERIFY(!updateWindow::existing());

    // An error beeps exactly once and shows one note giving the reply's error code.
    QCOMPARE(desktop->beeps, 1);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QString("There was a communication error with the website. "
                                    "Please try again later. (Code: %1)")
                                .arg(code));
    QCOMPARE(shown[0].buttons, QStringList{"OK"});
    QTRY_VERIFY(!selfTest::existing());
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow);
    // A refused port never opens a connection, so only the other faults leave a client for the
    // server to see drop.
    if (fault != "closed port")
        QTRY_COMPARE(server->clientsGone, 1); // the transfer was abandoned
}

void TestUpdateWindow::cancelWhileWaiting_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("endless"); // amid an endless header line, not before any answer
    QTest::addRow("click") << "click" << false;
    QTest::addRow("Return") << "Return" << false;
    QTest::addRow("Escape") << "Escape" << false;
    QTest::addRow("close box") << "close" << false;
    QTest::addRow("click amid an endless header line") << "click" << true;
    QTest::addRow("close box amid an endless header line") << "close" << true;
}

void TestUpdateWindow::cancelWhileWaiting()
{
    QFETCH(QString, how);
    QFETCH(bool, endless);

    if (endless) {
        server->answerEndlessly("HTTP/1.1 200 OK\r\nX-Notes: ", "a");
        // With the received limit raised as far as it goes, the endless header cannot end the
        // transfer by itself, so only the cancel can stop it.
        updateWindow::instance()->hp->setReceivedLimit(std::numeric_limits<qint64>::max());
    } else {
        server->setMode(UpdateServer::Mode::Never);
    }
    startCheck();
    updateWindow *window = updateWindow::existing();
    QTRY_COMPARE(server->requests.size(), 1);
    if (endless)
        QTRY_VERIFY(server->bytesSent > 1024 * 1024); // the headers pour in

    if (how == "click")
        QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    else if (how == "Return")
        QTest::keyClick(window, Qt::Key_Return);
    else if (how == "Escape")
        QTest::keyClick(window, Qt::Key_Escape);
    else
        window->close();
    QTRY_VERIFY(!updateWindow::existing());
    // The request went with the window: the connection is dropped and nothing follows.
    QTRY_COMPARE(server->clientsGone, 1);
    // A late error or result dialog would appear within this wait.
    QTest::qWait(300);
    QVERIFY(shown.isEmpty());
    QCOMPARE(desktop->beeps, 0);
}

void TestUpdateWindow::versionWindow()
{
    // Calling showSelfTest a second time reuses the open version window instead of making another.
    showSelfTest(mainWindow);
    selfTest *window = selfTest::existing();
    QVERIFY(window && window->isVisible());
    showSelfTest(mainWindow);
    QCOMPARE(selfTest::existing(), window);

    QCOMPARE(window->windowTitle(), QString("Self Test"));
    QCOMPARE(window->size(), QSize(212, 102));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // The fixed-size version window offers neither minimize nor maximize, only close.
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(window->Label1->text(), QString("Version:"));
    QCOMPARE(window->Label2->text(), QString(AppVersion::longText));
    QVERIFY(window->Label2->alignment() & Qt::AlignRight);
    QCOMPARE(window->Label2->pos(), QPoint(100, 20));
    // Not cut off while the window has room for it.
    QVERIFY(window->Label2->width() >= qMin(window->Label2->sizeHint().width(), 212 - 100));
    QVERIFY(window->Label2->geometry().right() < 212);
    QVERIFY(window->Label1->font().bold() && window->Label2->font().bold());
    QCOMPARE(window->PushButton1->text(), QString("Check for Updates"));
    QVERIFY(window->PushButton1->font().bold());
    QVERIFY(window->PushButton1->isDefault());
    // Every child widget, not only the three named ones, must have an accessible name.
    for (QWidget *control : window->findChildren<QWidget *>())
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName()));

    window->close();
    QTRY_VERIFY(!selfTest::existing());
    // After closing, calling showSelfTest again builds a new window.
    showSelfTest(mainWindow); // a fresh window after closing
    QVERIFY(selfTest::existing());
}

void TestUpdateWindow::versionWindowReturnStartsCheck()
{
    // The document names the running version, so the check ends with the no-update note.
    server->answer(200, document(current, "", "").toUtf8());
    showSelfTest(mainWindow);
    selfTest *window = selfTest::existing();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Return goes to the focused widget, or to the window if nothing has focus, and the default
    // button Check for Updates reacts to it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                    Qt::Key_Return);

    // Checked without waiting: the update window is already open and visible as soon as Return has
    // been handled.
    QVERIFY(updateWindow::existing());
    QVERIFY(updateWindow::existing()->isVisible());
    // The version window closes first, and the update window closes once the outcome is shown.
    QTRY_VERIFY(!selfTest::existing());
    QTRY_VERIFY(!updateWindow::existing());
    QCOMPARE(server->requests.size(), 1);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, currentMessage);
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"

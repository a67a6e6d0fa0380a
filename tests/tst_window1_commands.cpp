// The main window's menu commands that open the other windows: Show Help, About..., Check Now
// and Print Help, chosen through the real menu items.
#include "window1_test_support.h"

#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/update/self_test.h"

#include <QAction>
#include <QMenuBar>
#include <QTextEdit>

using namespace window1test;

// Each test drives the window through its real menu bar: it finds an action by object name,
// triggers it, and then finds the opened window through that class's existing().
class TestWindow1Commands : public QObject
{
    Q_OBJECT

    PrivateConfigFolder config;
    // Emplaced in init and reset in cleanup, so each test function gets a newly constructed
    // DesktopDouble; the About test sets its screenHeight and the Print Help test reads its
    // printDialogs count.
    std::optional<DesktopDouble> m_desktop;

    // findChild searches the menu bar's descendants recursively, so it finds actions inside any
    // menu; it returns null when no action has that object name.
    QAction *item(Window1 *w, const char *name)
    {
        return w->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
    }

private slots:
    void init() { m_desktop.emplace(); }
    void cleanup()
    {
        // Each of these windows deletes itself when closed.
        if (Help *help = Help::existing())
            help->close();
        if (AboutBox *box = AboutBox::existing())
            box->close();
        if (selfTest *version = selfTest::existing())
            version->close();
        // The windows closed above are only scheduled for deletion; flushing DeferredDelete events
        // destroys them before discardWindow runs and before the next test opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        discardWindow();
        m_desktop.reset();
    }

    // A second Show Help must return the same Help object rather than open another, which the
    // pointer comparison at the end checks.
    void showHelpOpensOneHelpWindow()
    {
        Window1 *w = freshWindow();
        item(w, "HelpShowHelp")->trigger();
        Help *help = Help::existing();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        item(w, "HelpShowHelp")->trigger();
        QCOMPARE(Help::existing(), help);
    }

    void aboutPlacesTheBoxBesideTheMainWindow()
    {
        Window1 *w = freshWindow();
        // The stored top position and the double's screen height are set before the trigger; with
        // these values the box is expected 20 pixels right of and below the main window's top-left
        // corner.
        prefModule::Window1Top = 150;
        m_desktop->screenHeight = 800;
        item(w, "HelpAboutBox")->trigger();
        AboutBox *box = AboutBox::existing();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry().top(), w->geometry().top() + 20);
        QCOMPARE(box->geometry().left(), w->geometry().left() + 20);
    }

    void showHelpAndAboutStayEnabled()
    {
        Window1 *w = freshWindow();
        QVERIFY(item(w, "HelpShowHelp")->isEnabled());
        QVERIFY(item(w, "HelpAboutBox")->isEnabled());
    }

    // The second Check Now leaves the first version window as the only one, as Show Help does.
    void checkNowOpensTheVersionWindowOnce()
    {
        Window1 *w = freshWindow();
        item(w, "CheckforUpdateCheckNow")->trigger();
        selfTest *version = selfTest::existing();
        QVERIFY(version);
        QVERIFY(version->isVisible());
        item(w, "CheckforUpdateCheckNow")->trigger();
        QCOMPARE(selfTest::existing(), version);
    }

    void printHelpCancelledLeavesNoHelpWindow()
    {
        // A Help window is opened first so the test can show that a cancelled Print Help leaves
        // none behind.
        Window1 *w = freshWindow();
        item(w, "HelpShowHelp")->trigger();
        QVERIFY(Help::existing());
        item(w, "FilePrintHelp")->trigger();
        QCOMPARE(m_desktop->printDialogs, 1); // cancelled
        QVERIFY(!Help::existing());
    }
};

QTEST_MAIN(TestWindow1Commands)
#include "tst_window1_commands.moc"

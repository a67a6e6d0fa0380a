// Start-up and shut-down of the main window: preferences, placement, the Sound menu, the word
// store loaded through the maintenance window, and the preferences written on closing.
#include "reference/plain_word_lists.h"
#include "window1_test_support.h"

#include "core/placement.h"
#include "core/word_list_file.h"
#include "ui/app/app.h"
#include "ui/word_list/maintenance.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

using namespace window1test;

namespace {

constexpr int kAtBottom = -999999; // expected top: the window's bottom edge at the limit

// Records whether a maintenance window ever appeared on the screen.
class ShownWatcher : public QObject
{
public:
    bool maintenanceShownOnScreen = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *m = qobject_cast<Maintenance *>(watched)) {
                if (!m->testAttribute(Qt::WA_DontShowOnScreen) ||
                    (m->windowHandle() && m->windowHandle()->isVisible()))
                    maintenanceShownOnScreen = true;
            }
        }
        return false;
    }
};

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Starts the program's main window afresh, as a new run would.
Window1 *startWindow(bool show = true)
{
    discardWindow();
    delete Maintenance::existing();
    wordListSlot().reset(); // a new run makes its word list afresh
    prefModule::reset();
    Module1::MyLettersFlag = false;
    Window1 *w = Window1::instance(wordList());
    if (!show)
        return w;
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("main window not exposed");
    return w;
}

} // namespace

class TestWindow1Startup : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateConfigFolder> m_config;
    std::optional<DesktopDouble> m_desktop;

    QString prefsPath() const { return m_config->file(QStringLiteral("tilewiseaid.txt")); }
    QString wordsPath() const
    {
        return m_config->file(QStringLiteral("tilewiseaiddictionary.txt"));
    }

private slots:
    void init()
    {
        m_config = std::make_unique<PrivateConfigFolder>(); // no files: a first run
        m_desktop.emplace();
        m_desktop->screenHeight = 1000;
    }
    void cleanup()
    {
        discardWindow();
        m_desktop.reset();
    }

    void firstRun()
    {
        ShownWatcher watcher;
        qApp->installEventFilter(&watcher);
        Module1::R.reset();
        App::Event_Open();
        qApp->removeEventFilter(&watcher);
        // No window is made only to load the word list: none is left behind to hold a second
        // copy of it for the whole session.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<Maintenance *>(top), "a maintenance window is left behind");

        Window1 *w = Window1::existing();
        QVERIFY(w);
        QVERIFY(Module1::R);
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->geometry().topLeft(), QPoint(150, 150));
        QVERIFY(w->SoundOn()->isChecked());
        QVERIFY(!w->SoundOff()->isChecked());
        QVERIFY(prefModule::SoundFlag);

        // The word store: the default set, written to the new file and handed to the window,
        // with no maintenance window shown or left open.
        QVERIFY(!watcher.maintenanceShownOnScreen);
        QCOMPARE(Maintenance::existing(), nullptr);
        QCOMPARE(w->MyDictionary.size(), 51949);
        QCOMPARE(w->MyDictionary.toStringList(), wordstore::defaultWordSet());
        const QStringList lines = fileLines(wordsPath());
        QCOMPARE(lines.size(), 51949);
        QCOMPARE(lines.first(), QStringLiteral("aa"));
        QCOMPARE(lines.last(), QStringLiteral("zyzzyva"));

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->Dummy);
    }

    void placementFromThePreferences_data()
    {
        QTest::addColumn<QByteArray>("prefs"); // empty: no file
        QTest::addColumn<int>("available");
        QTest::addColumn<QPoint>("topLeft"); // x = left, y = top; y = kAtBottom: see below
        QTest::addColumn<bool>("sound");
        QTest::addRow("no file, tall screen") << QByteArray() << 1000 << QPoint(150, 150) << true;
        QTest::addRow("no file, short screen")
            << QByteArray() << 400 << QPoint(150, kAtBottom) << true;
        QTest::addRow("saved below the screen")
            << QByteArray("#Window1Position 2000,40\n#Sound True\n") << 1000
            << QPoint(40, kAtBottom) << true;
        QTest::addRow("bottom of the content area at the limit")
            << QByteArray("#Window1Position 700,40\n#Sound True\n") << 1000 << QPoint(40, kAtBottom)
            << true;
        QTest::addRow("far right and sound off")
            << QByteArray("#Window1Position 100,5000\n#Sound False\n") << 1000 << QPoint(5000, 100)
            << false;
        QTest::addRow("negative position")
            << QByteArray("#Window1Position -20,-5\n") << 1000 << QPoint(-5, -20) << false;
        // Positions near the ends of the int range reach the window system clamped, so that no
        // edge arithmetic overflows (the sanitizer build checks that).
        const int far = placement::kMaxWindowCoordinate;
        QTest::addRow("huge left")
            << QByteArray("#Window1Position 100,2147483093\n") << 1000 << QPoint(far, 100) << false;
        QTest::addRow("huge top") << QByteArray("#Window1Position 2147483093,2147483093\n") << 1000
                                  << QPoint(far, kAtBottom) << false;
        QTest::addRow("most negative") << QByteArray("#Window1Position -2147483648,-2147483648\n")
                                       << 1000 << QPoint(-far, -far) << false;
    }
    void placementFromThePreferences()
    {
        QFETCH(QByteArray, prefs);
        QFETCH(int, available);
        QFETCH(QPoint, topLeft);
        QFETCH(bool, sound);
        if (!prefs.isEmpty())
            writeFile(prefsPath(), prefs);
        m_desktop->screenHeight = available;
        // Read before showing: the offscreen platform, like some window managers, pulls a
        // window at a negative position back onto the screen.
        Window1 *w = startWindow(false);
        // The whole window, menu bar included, ends at the available height.
        if (topLeft.y() == kAtBottom)
            topLeft.setY(available - w->frameGeometry().height());
        QCOMPARE(w->geometry().topLeft(), topLeft);
        QCOMPARE(w->SoundOn()->isChecked(), sound);
        QCOMPARE(w->SoundOff()->isChecked(), !sound);
        QCOMPARE(prefModule::SoundFlag, sound);
    }

    void bottomEdgeRuleWithTheMenuBar()
    {
        // The window is its menu bar plus the 300-pixel content area, and the frame's lower border
        // once shown: all of it below the saved top.
        writeFile(prefsPath(), "#Window1Position 150,40\n");
        Window1 *w = startWindow();
        const int below = w->frameGeometry().bottom() + 1 - w->geometry().top();
        QVERIFY2(below > 300, "the menu bar is part of the window");
        struct Case
        {
            int savedTop;
            int expectedTop;
        };
        for (const Case c : {Case{1000 - below, 1000 - below}, Case{1001 - below, 1000 - below},
                             Case{2000, 1000 - below}, Case{680 - below, 680 - below}}) {
            writeFile(prefsPath(),
                      QByteArray("#Window1Position ") + QByteArray::number(c.savedTop) + ",40\n");
            w = startWindow();
            QTRY_COMPARE(w->geometry().top(), c.expectedTop);
            QVERIFY(w->frameGeometry().bottom() < 1000);
            // "7 Letter Words", the lowest button, is fully on screen.
            QVERIFY(w->My7LetterWords1->mapTo(w, QPoint(0, 22)).y() + w->geometry().top() <= 1000);
            // The position shown is the one saved at quit.
            QVERIFY(w->close());
            QCOMPARE(fileLines(prefsPath()).first(),
                     QStringLiteral("#Window1Position %1,40").arg(c.expectedTop));
        }
    }

    void wordListFromTheFile()
    {
        writeFile(wordsPath(), "cat\nDog \n\nemu\n");
        Window1 *w = startWindow();
        QCOMPARE(w->MyDictionary.toStringList(), (QStringList{"cat", "Dog "}));
        QCOMPARE(fileLines(wordsPath()), (QStringList{"cat", "Dog ", "", "emu"})); // not written
    }

    void quittingWritesThePreferences_data()
    {
        QTest::addColumn<bool>("byQuit"); // Quit command, or the close box
        QTest::addRow("Quit") << true;
        QTest::addRow("close box") << false;
    }
    void quittingWritesThePreferences()
    {
        QFETCH(bool, byQuit);
        writeFile(prefsPath(), "' saved by hand\n#Window1Position 10,20\n#Extra 1\n");
        Window1 *w = startWindow();
        w->SoundOff()->trigger();
        w->setGeometry(QRect(QPoint(321, 123), w->size()));
        QCOMPARE(w->geometry().topLeft(), QPoint(321, 123));
        // Other windows open do not keep the program running.
        w->WordMaintenanceShowMaintenance()->trigger();
        QVERIFY(Maintenance::existing());
        QPointer<Window1> guard(w);

        if (byQuit)
            w->FileQuit()->trigger();
        else
            QVERIFY(w->close());

        QCOMPARE(m_desktop->quitStatus, std::optional<int>(0));
        QCOMPARE(fileLines(prefsPath()), (QStringList{"#Window1Position 123,321", "#Sound False"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(Window1::existing(), nullptr);
        delete Maintenance::existing();

        // The next run starts where this one stopped, with the sound off.
        w = startWindow();
        QCOMPARE(w->geometry().topLeft(), QPoint(321, 123));
        QVERIFY(w->SoundOff()->isChecked());
        QVERIFY(!w->SoundOn()->isChecked());
    }

    void aFolderThatCannotBeWrittenLosesNothing()
    {
        // The preferences folder's path runs through a regular file: nothing can be created
        // there. The program still starts with the default words and quits normally.
        writeFile(m_config->file(QStringLiteral("blocker")), "not a folder");
        const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config->file(QStringLiteral("blocker/config")).toLocal8Bit());

        Window1 *w = startWindow();
        QCOMPARE(w->MyDictionary.toStringList(), wordstore::defaultWordSet());
        QVERIFY(w->SoundOn()->isChecked());
        QVERIFY(w->close());
        QCOMPARE(m_desktop->quitStatus, std::optional<int>(0));
        // No message box, no stray window: only the closed main window was ever there.
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));

        qputenv("XDG_CONFIG_HOME", savedHome);
        QCOMPARE(QFileInfo(m_config->file(QStringLiteral("blocker"))).size(), qint64(12));
    }

    void aVanishedFolderIsMadeAgainOnQuit()
    {
        writeFile(prefsPath(), "#Window1Position 40,60\n#Sound False\n");
        Window1 *w = startWindow();
        QVERIFY(QDir(m_config->dir.path()).removeRecursively());
        QVERIFY(w->close());
        QCOMPARE(m_desktop->quitStatus, std::optional<int>(0));
        QCOMPARE(fileLines(prefsPath()).size(), 2);
        QCOMPARE(fileLines(prefsPath()).last(), QStringLiteral("#Sound False"));
    }

    void showMaintenance()
    {
        Window1 *w = startWindow();
        const qsizetype before = w->MyDictionary.size();
        w->WordMaintenanceShowMaintenance()->trigger();
        Maintenance *m = Maintenance::existing();
        QVERIFY(m);
        QVERIFY(m->isVisible());
        QCOMPARE(m->geometry().topLeft(), QPoint(50, 70));

        // Chosen again after the user moved it: the same window, back in its place.
        m->setGeometry(QRect(QPoint(400, 300), m->size()));
        w->WordMaintenanceShowMaintenance()->trigger();
        QCOMPARE(Maintenance::existing(), m);
        QCOMPARE(m->geometry().topLeft(), QPoint(50, 70));

        // An edit reaches the game only when the window closes.
        QTest::keyClicks(m->NewWord, "qqqx");
        QTest::mouseClick(m->AddWord, Qt::LeftButton);
        QCOMPARE(w->MyDictionary.size(), before);
        QVERIFY(m->close());
        QCOMPARE(w->MyDictionary.size(), before + 1);
        QVERIFY(w->MyDictionary.toStringList().contains(QStringLiteral("qqqx")));
    }
};

QTEST_MAIN(TestWindow1Startup)
#include "tst_window1_startup.moc"

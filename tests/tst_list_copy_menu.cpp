// Taking words out of the results table and the Maintenance list: Ctrl+C, and the context menu's
// Copy, Copy All and Export List…, opened by the right button and the Menu key, as a player
// (or a screen reader) does. (Its Define is tested with the Definition window.)
#include "context_menu_test_support.h"
#include "window1_test_support.h"

#include "core/word_list_file.h"
#include "file_test_support.h"
#include "ui/word_list/maintenance.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace contextmenutest;
using namespace window1test;

class TestListCopyMenu : public QObject
{
    Q_OBJECT

    PrivateConfigFolder config;
    std::optional<DesktopDouble> m_desktop;

private slots:
    // The menu offers Define, enabled with the tests' small WordNet database.
    void initTestCase()
    {
        qputenv("WNSEARCHDIR", QByteArray(TILEWISE_SOURCE_DIR "/tests/wordnet_fixture"));
    }
    void init() { m_desktop.emplace(); }
    void cleanup()
    {
        discardWindows();
        m_desktop.reset();
    }

    void ctrlCCopiesTheSelectedResult()
    {
        Window1 *w = freshWindow();
        QTest::mouseClick(w->My2LetterWords, Qt::LeftButton);
        QCOMPARE(w->LB1->currentIndex().row(), 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(w->LB1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("aa"));

        QTest::mouseClick(w->LB1->viewport(), Qt::LeftButton, {}, rowCentre(w->LB1, 2));
        QTest::keyClick(w->LB1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), w->LB1Rows().at(2));

        // Typing a letter still jumps without moving the selection, Ctrl+C or not.
        QTest::keyClick(w->LB1, Qt::Key_B);
        QCOMPARE(topRow(w), 16);
        QCOMPARE(currentRow(w), 2);
    }

    void contextMenuCopiesAndCopiesAll()
    {
        Window1 *w = freshWindow();
        QTest::mouseClick(w->My2LetterWords, Qt::LeftButton);
        const QStringList rows = w->LB1Rows();
        QCOMPARE(rows.size(), 96);

        MenuSeen seen = chooseFromMenu([&] { rightClick(w->LB1, rowCentre(w->LB1, 1)); },
                                       QStringLiteral("Copy All"));
        QVERIFY(seen.opened);
        QCOMPARE(seen.items, (QStringList{"Copy", "Define", "Copy All", "Export List…"}));
        QCOMPARE(QGuiApplication::clipboard()->text(), rows.join(QLatin1Char('\n')));

        // Shift+F10 opens it too; Copy takes the selected row, the one right-clicked above.
        QGuiApplication::clipboard()->clear();
        seen = chooseFromMenu([&] { QTest::keyClick(w->LB1, Qt::Key_F10, Qt::ShiftModifier); },
                              QStringLiteral("Copy"));
        QVERIFY(seen.opened);
        QCOMPARE(QGuiApplication::clipboard()->text(), rows.at(1));

        // The Menu key reaches the list as the desktop reports it: a request from the keyboard
        // (the offscreen platform of the tests does not translate the key itself).
        QGuiApplication::clipboard()->clear();
        seen = chooseFromMenu(
            [&] {
                QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
                QApplication::sendEvent(w->LB1, &menuKey);
            },
            QStringLiteral("Copy"));
        QVERIFY(seen.opened);
        QCOMPARE(QGuiApplication::clipboard()->text(), rows.at(1));
    }

    void emptyTableOffersNothingToCopy()
    {
        Window1 *w = freshWindow();
        w->LB1->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        const MenuSeen seen =
            chooseFromMenu([&] { rightClick(w->LB1, QPoint(5, 5)); }, QStringLiteral("Copy All"));
        QVERIFY(seen.opened);
        QCOMPARE(seen.items, (QStringList{"Copy (off)", "Define (off)", "Copy All (off)",
                                          "Export List… (off)"}));
        QTest::keyClick(w->LB1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void maintenanceListExportsItsRows()
    {
        Window1 *w = freshWindow();
        w->WordMaintenanceShowMaintenance()->trigger();
        Maintenance *m = Maintenance::existing();
        QVERIFY(m);
        const QString path = config.file(QStringLiteral("out.txt"));
        m_desktop->answerSaveDialog = [&](const QString &, const QString &) { return path; };
        const MenuSeen seen =
            chooseFromMenu([&] { rightClick(m->Wordwell, rowCentre(m->Wordwell, 0)); },
                           QStringLiteral("Export List…"));
        QVERIFY(seen.opened);
        QCOMPARE(filetest::readAll(path), wordstore::defaultWordStore().serialize());
        QCOMPARE(m_desktop->messages,
                 QStringList{QStringLiteral("Saved 51,949 words to out.txt.")});

        QTest::keyClick(m->Wordwell, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("aa"));
    }

    // A quit signal closes the main window while its table's menu is open: the window, and the
    // menu with it, go inside the menu's own event loop, and nothing is deleted twice.
    void windowClosedWhileItsMenuIsOpen()
    {
        Window1 *w = freshWindow();
        QTest::mouseClick(w->My2LetterWords, Qt::LeftButton);
        const QPointer<Window1> window(w);
        QPointer<QMenu> menu;
        bool opened = false;
        QTimer watch; // runs in the menu's event loop
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!open || !open->isVisible())
                return;
            watch.stop();
            opened = true;
            menu = open;
            window->close();
        });
        watch.start();
        QTest::keyClick(w->LB1, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(opened);
        QCOMPARE(m_desktop->quitStatus, std::optional<int>(0));
        QTRY_VERIFY(!window);
        QVERIFY(!menu);
    }
};

QTEST_MAIN(TestListCopyMenu)
#include "tst_list_copy_menu.moc"

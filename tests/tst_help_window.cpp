// The help window: its menu bar, the styled text, single instance, lost edits, the hidden
// selection button and Print Help's shortcut.
#include "desktop_double.h"
#include "ui/help/help_printer.h"
#include "ui/help/help_text.h"
#include "ui/help/help_window.h"

#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// A position is inside a heading when it falls in the half-open range from start to start plus
// length. Document positions match helptext::text() because each carriage return maps to one
// paragraph break.
bool inHeading(int position)
{
    for (const auto &[start, length] : helptext::kHeadings)
        if (position >= start && position < start + length)
            return true;
    return false;
}

void closeHelp()
{
    // The window is closed, then deferred deletions are flushed so the next test opens a new
    // window.
    if (Help *help = Help::existing())
        help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;
    std::optional<DesktopDouble> m_desktop; // every print in these tests is cancelled

private slots:
    // Settings go to the temporary directory instead of the user's configuration.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }
    void init() { m_desktop.emplace(); }
    void cleanup()
    {
        closeHelp();
        m_desktop.reset();
    }

    void windowAndMenuBar()
    {
        Help *help = Help::instance();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Tilewise Aid"));
        QCOMPARE(help->centralWidget()->size(), QSize(515, 300));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QVERIFY(help->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(
            !(help->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The text area leaves a 20-pixel margin on every side of the 515 by 300 central widget:
        // 20 + 475 + 20 = 515 and 20 + 260 + 20 = 300.
        QCOMPARE(help->TextArea1->geometry(), QRect(20, 20, 475, 260));
        QVERIFY(!help->TextArea1->isReadOnly());
        QCOMPARE(help->TextArea1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The button lies beyond the content's right edge.
        QVERIFY(help->PushButton1->x() >= help->centralWidget()->width());

        QCOMPARE(help->menuBar()->objectName(), QStringLiteral("MenuBar2"));
        QStringList menus;
        for (QAction *menu : help->menuBar()->actions())
            menus << menu->menu()->objectName() + QLatin1Char(' ') + menu->text();
        QCOMPARE(menus, QStringList({"FileMenu &File", "EditMenu &Edit"}));
        QCOMPARE(help->FileMenu()->actions(), QList<QAction *>({help->FilePrintHelp()}));
        QCOMPARE(help->FilePrintHelp()->text(), QStringLiteral("Print Help"));
        QCOMPARE(help->FilePrintHelp()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

        const QList<QAction *> expectedEdit = {
            help->EditUndo(),  help->UntitledMenu1(), help->EditCut(),       help->EditCopy(),
            help->EditPaste(), help->EditClear(),     help->UntitledMenu0(), help->EditSelectAll()};
        QCOMPARE(help->EditMenu()->actions(), expectedEdit);
        QStringList items;
        for (QAction *item : expectedEdit)
            items << item->objectName() + QLatin1Char('|') +
                         (item->isSeparator() ? QStringLiteral("-") : item->text()) +
                         QLatin1Char('|') + item->shortcut().toString();
        QCOMPARE(items, QStringList({"EditUndo|&Undo|Ctrl+Z", "UntitledMenu1|-|",
                                     "EditCut|Cu&t|Ctrl+X", "EditCopy|&Copy|Ctrl+C",
                                     "EditPaste|&Paste|Ctrl+V", "EditClear|&Delete|",
                                     "UntitledMenu0|-|", "EditSelectAll|Select &All|Ctrl+A"}));
    }

    // Headings bold and pure blue; every other character plain black.
    void headingsAreStyled()
    {
        QTextEdit *area = Help::instance()->TextArea1;
        const QColor black = area->palette().color(QPalette::Text);
        QCOMPARE(black, QColor(Qt::black));
        // Each carriage return in the help text becomes one newline in the area's plain text, so
        // document positions line up with kHeadings.
        QCOMPARE(area->toPlainText(), QString(helptext::text()).replace('\r', '\n'));
        int headingCharacters = 0;
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                // A fragment without its own foreground counts as the palette's text colour.
                const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush)
                                          ? format.foreground().color()
                                          : black;
                for (int p = fragment.position(); p < fragment.position() + fragment.length();
                     ++p) {
                    const QString where = QStringLiteral("at %1").arg(p);
                    if (inHeading(p)) {
                        ++headingCharacters;
                        QVERIFY2(format.fontWeight() == QFont::Bold, qPrintable(where));
                        QVERIFY2(colour == QColor(0, 0, 255), qPrintable(where));
                    } else {
                        // Any weight up to Normal passes, and so does italic-free, underline-free
                        // text with no explicit weight.
                        QVERIFY2(format.fontWeight() <= QFont::Normal, qPrintable(where));
                        QVERIFY2(!format.fontItalic() && !format.fontUnderline(),
                                 qPrintable(where));
                        QVERIFY2(colour == black, qPrintable(where));
                    }
                }
            }
        }
        int expected = 0;
        for (const auto &range : helptext::kHeadings)
            expected += range.length;
        // Every heading character must have been visited once, so the total proves that no heading
        // range lies outside the document.
        QCOMPARE(headingCharacters, expected);
    }

    void opensAtTheTopWithNothingSelected()
    {
        QTextEdit *area = Help::instance()->TextArea1;
        QCOMPARE(area->textCursor().position(), 0);
        QVERIFY(!area->textCursor().hasSelection());
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        // Styling the headings is not an edit that Undo takes back.
        QVERIFY(!area->document()->isUndoAvailable());
    }

    void oneWindowAndEditsAreLostOnClose()
    {
        QPointer<Help> help = Help::instance();
        // While the window is open, both instance and showInFront return the same window.
        QCOMPARE(Help::instance(), help.data());
        QCOMPARE(Help::showInFront(), help.data());

        QTest::keyClicks(help->TextArea1, QStringLiteral("my own notes "));
        QVERIFY(help->TextArea1->toPlainText().startsWith(QStringLiteral("my own notes ")));
        // After close, existing reports nothing at once, even though deletion waits for the
        // deferred-delete flush.
        help->close();
        QCOMPARE(Help::existing(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());

        Help *fresh = Help::instance();
        // The new window starts from the original text, so the typed notes are gone.
        QCOMPARE(fresh->TextArea1->toPlainText(), QString(helptext::text()).replace('\r', '\n'));
        QCOMPARE(fresh->TextArea1->textCursor().position(), 0);
    }

    void hiddenButtonReportsTheSelection()
    {
        Help *help = Help::instance();
        const QString heading = QStringLiteral("Find Words Starting with a Particular Letter:");
        const int start = helptext::text().indexOf(heading);
        // The start is greater than 0 because this is not the first heading.
        QVERIFY(start > 0);
        QTextCursor cursor = help->TextArea1->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + heading.size(), QTextCursor::KeepAnchor);
        help->TextArea1->setTextCursor(cursor);
        QTest::mouseClick(help->PushButton1, Qt::LeftButton);
        // The selected heading is 45 characters long, and the button reports exactly one message
        // for it.
        QCOMPARE(m_desktop->messages,
                 QStringList(QStringLiteral("Start: %1 Length: 45").arg(start)));

        // A cursor made on the document sits at position 0 with no selection.
        help->TextArea1->setTextCursor(QTextCursor(help->TextArea1->document()));
        QTest::mouseClick(help->PushButton1, Qt::LeftButton);
        QCOMPARE(m_desktop->messages.last(), QStringLiteral("Start: 0 Length: 0"));
    }

    void editMenuActsOnTheTextArea()
    {
        Help *help = Help::showInFront();
        // The window must be active before the edit actions are triggered and focus is set.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextEdit *area = help->TextArea1;
        area->setFocus();
        QVERIFY(area->hasFocus());
        const QString original = area->toPlainText();
        help->EditSelectAll()->trigger();
        // Selecting all covers the whole text, with paragraph separators counted one for one.
        QCOMPARE(area->textCursor().selectedText().size(), original.size());
        help->EditCopy()->trigger();
        // Delete removes the whole selection and leaves the area empty.
        help->EditClear()->trigger();
        QCOMPARE(area->toPlainText(), QString());
        help->EditPaste()->trigger();
        QCOMPARE(area->toPlainText(), original);
        // Undo takes back only the paste, so the area is empty again.
        help->EditUndo()->trigger();
        QCOMPARE(area->toPlainText(), QString());
    }

    // Ctrl+P belongs to the window in front: the help window's own Print Help, which closes it,
    // never the other window's command with the same shortcut.
    void printShortcutGoesToTheWindowInFront()
    {
        QMainWindow main;
        int mainPrints = 0;
        QAction *mainPrint = main.menuBar()
                                 ->addMenu(QStringLiteral("&File"))
                                 ->addAction(QStringLiteral("Print Help"));
        mainPrint->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
        // The main window's action shares Ctrl+P but acts only while its own window is active.
        mainPrint->setShortcutContext(Qt::WindowShortcut);
        connect(mainPrint, &QAction::triggered, this, [&mainPrints] { ++mainPrints; });
        main.show();

        Help *help = Help::showInFront();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->TextArea1, Qt::Key_P, Qt::ControlModifier);
        // The double cancels the print, yet the dialog must still have been shown once.
        QCOMPARE(m_desktop->printDialogs, 1);
        QCOMPARE(mainPrints, 0);
        QCOMPARE(Help::existing(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The help window is reopened, then left behind the main window once that window is
        // activated.
        Help::instance(); // open, but behind the main window
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(mainPrints, 1);
        // The dialog count stays at 1, so the help window's action did not react.
        QCOMPARE(m_desktop->printDialogs, 1);
        // The help window is still open here, and cleanup closes it.
        QVERIFY(Help::existing());
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"

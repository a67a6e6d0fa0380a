// The main window as it first appears: its frame, its controls, tab order and menu bar.
#include "window1_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

using namespace window1test;

// Every test function gets its own window from freshWindow in init, while the config folder and
// the WordNet directory are set once for the whole case.
class TestWindow1Layout : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateConfigFolder> m_config;
    std::optional<DesktopDouble> m_desktop;
    Window1 *w = nullptr;

private slots:
    void initTestCase()
    {
        m_config = std::make_unique<PrivateConfigFolder>();
        // With WordNet's data (the tests' small copy), every item of the menu bar is enabled.
        qputenv("WNSEARCHDIR", QByteArray(TILEWISE_SOURCE_DIR "/tests/wordnet_fixture"));
    }
    void init()
    {
        m_desktop.emplace();
        w = freshWindow();
    }
    void cleanup() { m_desktop.reset(); }
    void cleanupTestCase() { discardWindow(); }

    // The 555 by 300 content sits directly below the menu bar; equal minimum and maximum sizes fix
    // the window's size, and there is no maximize button. Both lookups, existing() and instance()
    // with its word list, must return this window.
    void windowFrame()
    {
        QCOMPARE(w->objectName(), QStringLiteral("Window1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Tilewise Aid"));
        QCOMPARE(w->centralWidget()->size(), QSize(555, 300));
        QCOMPARE(w->centralWidget()->y(), w->menuBar()->height()); // menu bar above the content
        QCOMPARE(w->minimumSize(), w->maximumSize());              // not resizable
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Window1::existing(), w);
        QCOMPARE(Window1::instance(w->wordList()), w);
    }

    // Each row gives a control's object name, its geometry in central-widget coordinates, its
    // shown text and whether its font is bold.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addRow("SelectedLetter")
            << "SelectedLetter" << QRect(171, 39, 38, 22) << "A" << true;
        QTest::addRow("Label1") << "Label1" << QRect(171, 15, 44, 20) << "Letter" << true;
        QTest::addRow("Label2") << "Label2" << QRect(14, 26, 151, 20)
                                << "Words that start with:" << true;
        QTest::addRow("ScrambledWord") << "ScrambledWord" << QRect(16, 101, 193, 30) << "" << true;
        QTest::addRow("Label3") << "Label3" << QRect(16, 79, 193, 20) << "Scrambled Letters"
                                << true;
        QTest::addRow("MyWord") << "MyWord" << QRect(16, 167, 193, 30) << "" << true;
        QTest::addRow("Label4") << "Label4" << QRect(16, 145, 193, 20) << "Your Word" << true;
        QTest::addRow("MyEnter") << "MyEnter" << QRect(129, 209, 80, 22) << "Enter" << true;
        QTest::addRow("MyClear") << "MyClear" << QRect(16, 209, 80, 22) << "Clear" << true;
        QTest::addRow("Response") << "Response" << QRect(16, 249, 193, 31) << "" << true;
        QTest::addRow("Line1") << "Line1" << QRect(225, 20, 1, 261) << "" << false;
        QTest::addRow("LB1") << "LB1" << QRect(242, 50, 138, 178) << "" << false;
        QTest::addRow("MyNew") << "MyNew" << QRect(73, 52, 80, 22) << "New" << true;
        // The focus holder lies below the 300-pixel-high content; initialState checks that it is
        // out of view.
        QTest::addRow("Dummy") << "Dummy" << QRect(-1, 331, 33, 20) << "" << false;
        QTest::addRow("Notice") << "Notice" << QRect(242, 249, 138, 31) << "" << true;
        QTest::addRow("Hint") << "Hint" << QRect(16, 129, 193, 20) << "" << true;
        QTest::addRow("MyHint1") << "MyHint1" << QRect(242, 15, 65, 22) << "Hint 1" << true;
        QTest::addRow("MyHint2") << "MyHint2" << QRect(315, 15, 65, 22) << "Hint 2" << true;
        QTest::addRow("Line2") << "Line2" << QRect(396, 20, 1, 261) << "" << false;
        QTest::addRow("MyLetters")
            << "MyLetters" << QRect(413, 20, 122, 20) << "Use My Tiles" << true;
        // The six length buttons are stacked 40 pixels apart from y = 60, so n = 7 lands at y =
        // 260; that last button is named My7LetterWords1.
        for (int n = 2; n <= 7; ++n) {
            const QString name = n == 7 ? QStringLiteral("My7LetterWords1")
                                        : QStringLiteral("My%1LetterWords").arg(n);
            QTest::addRow("%s", qPrintable(name))
                << name << QRect(413, 60 + 40 * (n - 2), 122, 22)
                << QStringLiteral("%1 Letter Words").arg(n) << true;
        }
    }
    // The control is found by object name anywhere under the central widget. Labels and buttons
    // must expose their shown text as the accessible name; line edits and combos compare only
    // their text, and other widgets get no text check.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        auto *control = w->centralWidget()->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().bold(), bold);
        // A label or button is read by the text it shows.
        const QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(spoken, qPrintable(name));
        if (auto *label = qobject_cast<QLabel *>(control)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(spoken->text(QAccessible::Name), text);
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), text);
            QCOMPARE(spoken->text(QAccessible::Name), text);
        } else if (auto *field = qobject_cast<QLineEdit *>(control))
            QCOMPARE(field->text(), text);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            QCOMPARE(combo->currentText(), text);
    }

    void fieldsAndLabelsStyle()
    {
        // Alignment is masked to its horizontal part, so any vertical flags do not affect the
        // comparison.
        QCOMPARE(w->ScrambledWord->font().pointSize(), 16);
        QCOMPARE(w->MyWord->font().pointSize(), 16);
        QCOMPARE(w->Response->font().pointSize(), 18);
        QCOMPARE(w->Notice->font().pointSize(), 18);
        QCOMPARE(w->ScrambledWord->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(w->Label3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(w->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(w->Hint->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w->Line1->palette().color(QPalette::Window), QColor(0, 0, 0));
        QCOMPARE(w->LB1->accessibleName(), QStringLiteral("Results"));
        QStringList letters;
        for (int i = 0; i < w->SelectedLetter->count(); ++i)
            letters << w->SelectedLetter->itemText(i);
        // The combo's items, joined, must be A to Z in order, one letter each.
        QCOMPARE(letters.join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    }

    void initialState()
    {
        for (QPushButton *b :
             {w->MyNew, w->MyLetters, w->My2LetterWords, w->My3LetterWords, w->My4LetterWords,
              w->My5LetterWords, w->My6LetterWords, w->My7LetterWords1})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        for (QPushButton *b : {w->MyEnter, w->MyClear, w->MyHint1, w->MyHint2})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(w->defaultButton(), nullptr);
        QVERIFY(w->ScrambledWord->text().isEmpty());
        QVERIFY(w->ScrambledWord->isReadOnly());
        QCOMPARE(background(w->ScrambledWord), QColor(255, 255, 255));
        QVERIFY(w->MyWord->text().isEmpty());
        QVERIFY(!w->MyWord->isReadOnly());
        QVERIFY(w->Response->text().isEmpty());
        QVERIFY(w->Notice->text().isEmpty());
        QCOMPARE(w->LB1->model()->rowCount(), 0);
        QVERIFY(!w->Hint->isVisible());
        QVERIFY(!w->Timer1->isActive());
        // Timer1 is single-shot with a 1000 ms interval, which the Hint 1 test relies on when it
        // waits for the hint to disappear.
        QVERIFY(w->Timer1->isSingleShot());
        QCOMPARE(w->Timer1->interval(), 1000);

        // The focus holder holds the focus and lies outside the visible content area.
        QCOMPARE(QApplication::focusWidget(), w->Dummy);
        QVERIFY(!w->centralWidget()->rect().intersects(w->Dummy->geometry()));
    }

    // Even with a two-word list set, clicks on the disabled hint buttons change nothing, while the
    // enabled two-letter button lists both words.
    void disabledButtonsIgnoreClicks()
    {
        w->setMyDictionary(QStringList{QStringLiteral("ab"), QStringLiteral("ba")});
        QTest::mouseClick(w->MyHint2, Qt::LeftButton);
        QTest::mouseClick(w->MyHint1, Qt::LeftButton);
        QCOMPARE(w->LB1->model()->rowCount(), 0);
        QVERIFY(!w->Hint->isVisible());
        QTest::mouseClick(w->My2LetterWords, Qt::LeftButton);
        QCOMPARE(w->LB1->model()->rowCount(), 2);
    }

    void tabOrder()
    {
        const QStringList expected{"SelectedLetter", "ScrambledWord",  "MyWord",
                                   "MyEnter",        "MyClear",        "LB1",
                                   "MyNew",          "MyHint1",        "MyHint2",
                                   "MyLetters",      "My2LetterWords", "My3LetterWords",
                                   "My4LetterWords", "My5LetterWords", "My6LetterWords",
                                   "My7LetterWords1"};
        QStringList chain;
        QWidget *widget = w->SelectedLetter;
        // Walks nextInFocusChain from the letter combo and records each expected widget with tab
        // focus once, in the order first met; other widgets are skipped. The 200-step bound ends
        // the walk if the chain cycles without reaching every name.
        for (int i = 0; i < 200 && chain.size() < expected.size(); ++i) {
            if (widget->focusPolicy() & Qt::TabFocus && expected.contains(widget->objectName()) &&
                !chain.contains(widget->objectName()))
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(chain, expected);
        // The focus holder is never seen, so Tab passes it by.
        QVERIFY(!(w->Dummy->focusPolicy() & Qt::TabFocus));
    }

    void menuBar_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        // Each item is encoded as name|caption|shortcut; a separator's caption is "-", and an item
        // without a shortcut ends in an empty field.
        QTest::addColumn<QStringList>("items"); // name|caption|shortcut
        QTest::addRow("File") << "FileMenu"
                              << "&File"
                              << QStringList{"FilePrintHelp|Print Help|Ctrl+P",
                                             "FileQuit|&Quit|Ctrl+Q"};
        QTest::addRow("Edit") << "EditMenu"
                              << "&Edit"
                              << QStringList{
                                     "EditUndo|&Undo|Ctrl+Z",   "UntitledMenu1|-|",
                                     "EditCut|Cu&t|Ctrl+X",     "EditCopy|&Copy|Ctrl+C",
                                     "EditPaste|&Paste|Ctrl+V", "EditClear|&Delete|",
                                     "UntitledMenu0|-|",        "EditSelectAll|Select &All|Ctrl+A"};
        QTest::addRow("Sound") << "SoundMenu"
                               << "Sound" << QStringList{"SoundOn|On|", "SoundOff|Off|"};
        QTest::addRow("Word Maintenance")
            << "WordMaintenanceMenu"
            << "Word Maintenance"
            << QStringList{"WordMaintenanceShowMaintenance|Show Maintenance|",
                           "WordMaintenanceImportWords|Import Words…|",
                           "WordMaintenanceExportWordList|Export Word List…|"};
        QTest::addRow("Search") << "SearchMenu"
                                << "Search"
                                << QStringList{"SearchFindWords|Find Words…|Ctrl+F",
                                               "SearchDefineWord|Define Word…|Ctrl+Shift+D",
                                               "UntitledSearch0|-|",
                                               "SearchShowScores|Show Scores|"};
        QTest::addRow("Check for Update")
            << "CheckforUpdateMenu"
            << "Check for Update" << QStringList{"CheckforUpdateCheckNow|Check Now|"};
        // The Help menu's caption ends with a space.
        QTest::addRow("Help") << "HelpMenu"
                              << "Help "
                              << QStringList{"HelpShowHelp|Show Help|", "HelpAboutBox|About...|"};
    }
    // Each data row checks the order of the top-level menus again, then every item of its own
    // menu: enabled, caption or separator, and shortcut in PortableText form. Finally, menuItem
    // must find each item by its name.
    void menuBar()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        QMenuBar *bar = w->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MenuBar1"));
        QStringList menuOrder;
        for (QAction *a : bar->actions())
            menuOrder << a->menu()->objectName();
        QCOMPARE(menuOrder, (QStringList{"FileMenu", "EditMenu", "SoundMenu", "WordMaintenanceMenu",
                                         "SearchMenu", "CheckforUpdateMenu", "HelpMenu"}));

        auto *m = bar->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), caption);
        QStringList actual;
        for (QAction *a : m->actions()) {
            QVERIFY(a->isEnabled());
            actual << a->objectName() + '|' + (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                          '|' + a->shortcut().toString(QKeySequence::PortableText);
        }
        QCOMPARE(actual, items);
        for (const QString &row : items)
            QCOMPARE(w->menuItem(row.section('|', 0, 0))->objectName(), row.section('|', 0, 0));
    }

    // The longest texts of the two large labels are drawn whole: no ink touches either edge,
    // as it does when a centred text is cut off at both ends.
    void longLabelTextsAreNotCutOff_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addRow("verdict") << "Response"
                                 << "Not in 'W' Dictionary!";
        QTest::addRow("missing") << "Response"
                                 << "Missing Letters!";
        QTest::addRow("count") << "Notice"
                               << "23109 Words";
    }
    // The label is rendered with grab(), and the top-middle pixel is taken as the paper colour.
    // Both edge columns must be entirely paper, and at least one pixel elsewhere must differ,
    // which proves that text was drawn.
    void longLabelTextsAreNotCutOff()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        // This local w shadows the member w set in init.
        Window1 *w = freshWindow();
        auto *target = w->findChild<QLabel *>(label);
        QVERIFY(target);
        target->setText(text);
        const QImage image = target->grab().toImage();
        const QRgb paper = image.pixel(image.width() / 2, 0);
        for (int x : {0, image.width() - 1}) {
            for (int y = 0; y < image.height(); ++y)
                QCOMPARE(image.pixel(x, y), paper);
        }
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) != paper;
        }
        QVERIFY(inked > 0); // the text is there at all
    }
};

QTEST_MAIN(TestWindow1Layout)
#include "tst_window1_layout.moc"

// The Find Words window driven from the keyboard as a player does (Ctrl+F, typing, Tab,
// Return, Escape), the faults it names without searching, and what a search leaves in the
// main window: the words in the results table with the letters that blanks fill marked and
// drawn, their count, the state of the controls, the focus, and Copy of the plain word.
#include "find_words_test_support.h"

#include <QClipboard>
#include <QLabel>
#include <QScrollBar>

using namespace window1test;
using namespace findtest;

namespace {

const QStringList kWords{"at",      "bad",     "cab", "cat", "dab", "eat", "quiz",
                         "retains", "stainer", "ta",  "tat", "tea", "zoo"};

// Pixels of the blank colour in the row's cell.
int blankPixels(QListView *list, int row)
{
    const QImage image = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(list->model()->index(row, 0)) & image.rect();
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    return count;
}

} // namespace

class TestFindWords : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateConfigFolder> m_config;
    std::optional<DesktopDouble> m_desktop;
    Window1 *w = nullptr;

private slots:
    void init()
    {
        m_config = std::make_unique<PrivateConfigFolder>();
        m_desktop.emplace();
        w = freshWindow(kWords);
    }
    void cleanup()
    {
        discardWindow();
        QVERIFY(!FindWords::existing()); // it goes with the main window
        m_desktop.reset();
    }

    // Ctrl+F opens the one Find window, ready for a pattern; again, it brings the same one
    // back with what was typed. Escape closes it; the main window stays.
    void openedByCtrlFClosedByEscape()
    {
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        FindWords *find = FindWords::existing();
        QVERIFY(find);
        QVERIFY(find->isVisible());
        QCOMPARE(find->windowTitle(), QStringLiteral("Find Words"));
        QTRY_COMPARE(QApplication::focusWidget(), find->Pattern);
        QTest::keyClicks(find->Pattern, QStringLiteral("c?t"));
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(FindWords::existing(), find);
        QCOMPARE(find->Pattern->text(), QStringLiteral("c?t"));
        QTRY_VERIFY(find->isActiveWindow());

        QTest::keyClick(find->Pattern, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindWords::existing());
        QVERIFY(w->isVisible());
        QVERIFY(w->LB1Rows().isEmpty()); // nothing was searched
    }

    // Tab walks the fields in reading order to Find and round again; each caption's letter
    // with Alt reaches its field; the length fields take digits only.
    void keyboardReachesEveryField()
    {
        FindWords *find = openFindWords(w);
        QTRY_COMPARE(QApplication::focusWidget(), find->Pattern);
        QTest::keyClicks(find->Pattern, QStringLiteral("a")); // Find takes the focus only when on
        const QList<QWidget *> order{find->MyTiles, find->MinLength, find->MaxLength, find->Find,
                                     find->Pattern};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        const QList<std::pair<Qt::Key, QLineEdit *>> mnemonics{{Qt::Key_T, find->MyTiles},
                                                               {Qt::Key_M, find->MinLength},
                                                               {Qt::Key_X, find->MaxLength},
                                                               {Qt::Key_P, find->Pattern}};
        for (const auto &[key, field] : mnemonics) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), field);
        }
        QTest::keyClicks(find->MinLength, QStringLiteral("1a2-"));
        QCOMPARE(find->MinLength->text(), QStringLiteral("12"));
    }

    // Find is off, and Return asks for nothing, while Pattern and My Tiles are both empty;
    // lengths alone ask for nothing either.
    void findNeedsAPatternOrTiles()
    {
        FindWords *find = openFindWords(w);
        QSignalSpy asked(find, &FindWords::findRequested);
        QVERIFY(!find->Find->isEnabled());
        retype(find->MinLength, QStringLiteral("2"));
        QTest::keyClick(find->MinLength, Qt::Key_Return);
        QVERIFY(!find->Find->isEnabled());
        QCOMPARE(asked.count(), 0);
        for (QLineEdit *field : {find->Pattern, find->MyTiles}) {
            retype(field, QStringLiteral("t"));
            QVERIFY(find->Find->isEnabled());
            QVERIFY(find->Find->isDefault());
            retype(field, QString());
            QVERIFY(!find->Find->isEnabled());
        }
        QCOMPARE(asked.count(), 0);
        retype(find->MyTiles, QStringLiteral("ta"));
        QTest::mouseClick(find->Find, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
    }

    void wordsFound_data()
    {
        QTest::addColumn<QStringList>("fields"); // pattern, tiles, min length, max length
        QTest::addColumn<QStringList>("rows");   // the letters that blanks fill in capitals
        QTest::addRow("pattern") << QStringList{"c?t", "", "", ""} << QStringList{"cat"};
        QTest::addRow("pattern in capitals, star")
            << QStringList{"*AT", "", "", ""} << QStringList{"at", "cat", "eat", "tat"};
        QTest::addRow("tiles") << QStringList{"", "tea", "", ""}
                               << QStringList{"at", "eat", "ta", "tea"};
        QTest::addRow("tiles with a blank")
            << QStringList{"", "te?", "", ""} << QStringList{"At", "eAt", "tA", "teA"};
        QTest::addRow("board letters and a blank")
            << QStringList{"[bc]a?", "d?", "", ""} << QStringList{"Bad"};
        QTest::addRow("lengths") << QStringList{"*", "", "7", "7"}
                                 << QStringList{"retains", "stainer"};
        QTest::addRow("only a lower bound")
            << QStringList{"", "????", "4", ""} << QStringList{"QUIZ"};
        QTest::addRow("nothing fits") << QStringList{"", "zzz", "", ""} << QStringList{};
    }
    // A search fills the table as a listing does, and leaves the Find window open.
    void wordsFound()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        // A puzzle under way first: the search clears it from the screen.
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        QTest::keyClicks(w->MyWord, QStringLiteral("at"));
        findWords(w, fields[0], fields[1], fields[2], fields[3]);
        QCOMPARE(markedRows(w->LB1), rows);
        QCOMPARE(w->Notice->text(), rows.size() == 1 ? QStringLiteral("1 Word")
                                                     : QStringLiteral("%1 Words").arg(rows.size()));
        QCOMPARE(currentRow(w), rows.isEmpty() ? -1 : 0);
        QTRY_VERIFY(w->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), w->LB1);
        for (QPushButton *button : {w->MyEnter, w->MyClear, w->MyHint1, w->MyHint2}) {
            QVERIFY(!button->isEnabled());
            QVERIFY(!button->isDefault());
        }
        QVERIFY(w->ScrambledWord->text().isEmpty());
        QVERIFY(w->MyWord->text().isEmpty());
        QVERIFY(FindWords::existing() && FindWords::existing()->isVisible());
        QVERIFY(FindWords::existing()->Fault->text().isEmpty());
    }

    void faultsAreNamedAndNothingIsSearched_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("fault");
        const auto patternFault = [](const char *pattern) {
            return board::parsePattern(QString::fromLatin1(pattern)).faultText;
        };
        QTest::addRow("unclosed set") << QStringList{"c[ab", "", "", ""} << patternFault("c[ab");
        QTest::addRow("empty set") << QStringList{"c[]t", "te", "", ""} << patternFault("c[]t");
        QTest::addRow("set of no letter")
            << QStringList{"[12]", "", "", ""} << patternFault("[12]");
        QTest::addRow("unopened set") << QStringList{"ab]", "", "", ""} << patternFault("ab]");
        QTest::addRow("lengths the wrong way round")
            << QStringList{"*", "", "5", "3"}
            << QStringLiteral("Min length is more than Max length.");
    }
    // The fault is a line inside the Find window; the table keeps its rows and its count, and
    // the next good search clears the line.
    void faultsAreNamedAndNothingIsSearched()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, fault);
        QVERIFY(!fault.isEmpty());
        findWords(w, QStringLiteral("?a?"));
        const QStringList before = w->LB1Rows();
        QCOMPARE(before.size(), 6);

        findWords(w, fields[0], fields[1], fields[2], fields[3]);
        FindWords *find = FindWords::existing();
        QCOMPARE(find->Fault->text(), fault);
        QVERIFY(find->Fault->isVisible());
        QCOMPARE(w->LB1Rows(), before);
        QCOMPARE(w->Notice->text(), QStringLiteral("6 Words"));
        QCOMPARE(m_desktop->messages, QStringList()); // no message box
        QTRY_VERIFY(find->isActiveWindow());
        if (!fields[0].contains(QLatin1Char('*')))
            QCOMPARE(find->focusWidget(), find->Pattern); // to mend the fault there

        findWords(w, QStringLiteral("c?t"));
        QVERIFY(find->Fault->text().isEmpty());
        QCOMPARE(w->LB1Rows(), QStringList{"cat"});
    }

    // The letters that blanks fill are drawn in colour in their rows only; Copy copies the
    // plain word; a typed letter jumps as in every list.
    void blankRowsDrawnAndCopiedPlain()
    {
        findWords(w, QString(), QStringLiteral("te?"));
        QCOMPARE(markedRows(w->LB1), (QStringList{"At", "eAt", "tA", "teA"}));
        findWords(w, QStringLiteral("*"), QStringLiteral(""), QStringLiteral("2"),
                  QStringLiteral("3"));
        const QStringList plain = w->LB1Rows();
        QVERIFY(plain.size() > 3);
        for (int row = 1; row < 3; ++row) // row 0 is selected, drawn in the selection's colours
            QCOMPARE(blankPixels(w->LB1, row), 0);

        findWords(w, QString(), QStringLiteral("te?"));
        for (int row = 1; row < 4; ++row) // "eAt", "tA", "teA"
            QVERIFY2(blankPixels(w->LB1, row) > 4, qPrintable(QString::number(row)));

        QTest::keyClick(w->LB1, Qt::Key_Down);
        QTest::keyClick(w->LB1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("eat"));

        findWords(w, QStringLiteral("*"));
        QCOMPARE(w->LB1Rows(), kWords);
        QTest::keyClicks(w->LB1, QStringLiteral("c"));
        // "cab" at the top, as far as the table scrolls; the key moves no selection.
        QCOMPARE(topRow(w), std::min(2, w->LB1->verticalScrollBar()->maximum()));
        QVERIFY(topRow(w) > 0);
        QCOMPARE(currentRow(w), 0);
    }
};

QTEST_MAIN(TestFindWords)
#include "tst_find_words.moc"

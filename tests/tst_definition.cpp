// Looking words up: Define (Ctrl+D and the context menu) in the results table and the
// Maintenance list, Define Word… in the Search menu, the Definition window as a player and a
// screen reader meet it, and what changes when WordNet's data is missing. Lookups read the small
// database in tests/wordnet_fixture, never the data installed on the machine.
#include "context_menu_test_support.h"
#include "window1_test_support.h"

#include "core/wordnet_database.h"
#include "ui/definition/definition_window.h"
#include "ui/word_list/maintenance.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>

using namespace contextmenutest;
using namespace window1test;

namespace {

const QString kFixture = QStringLiteral(TILEWISE_SOURCE_DIR "/tests/wordnet_fixture");
// The main window's word list: each length list holds words the fixture defines or lacks. A
// seven-letter word with d comes first: Ctrl+D must define, not jump to it as a typed d does.
const QStringList kWords{"box", "dresses", "geese", "goose", "retains", "za"};

// What the window should show for word, as the reader (tested on its own) gives it.
QString definitionText(const QString &word)
{
    const std::unique_ptr<wordnet::Database> database = wordnet::Database::open(kFixture);
    return database ? wordnet::plainText(database->define(word)) : QStringLiteral("<no fixture>");
}

// The Definition window once it has come to the front, or nullptr.
DefinitionWindow *frontDefinition()
{
    DefinitionWindow *window = DefinitionWindow::existing();
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

QString shown()
{
    DefinitionWindow *window = DefinitionWindow::existing();
    return window ? window->DefinitionText->toPlainText() : QStringLiteral("<no window>");
}

// Brings the main window back to the front, as a click on it does.
void backTo(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The row of word in list, scrolled into view as a player scrolls to it.
int scrollToWord(QListView *list, const QString &word)
{
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                       word, 1, Qt::MatchFixedString);
    if (found.isEmpty())
        return -1;
    list->scrollTo(found.first(), QAbstractItemView::PositionAtCenter);
    return found.first().row();
}

// Copies folder's files into a new folder at to.
bool copyFolder(const QString &from, const QString &to)
{
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

// Points WNSEARCHDIR elsewhere for as long as it lives.
struct DataFolder
{
    explicit DataFolder(const QString &folder)
    {
        qputenv("WNSEARCHDIR", QFile::encodeName(folder));
    }
    ~DataFolder() { qputenv("WNSEARCHDIR", QFile::encodeName(kFixture)); }
};

} // namespace

class TestDefinition : public QObject
{
    Q_OBJECT

    PrivateConfigFolder config;
    std::optional<DesktopDouble> m_desktop;

private slots:
    void initTestCase() { qputenv("WNSEARCHDIR", QFile::encodeName(kFixture)); }
    void init() { m_desktop.emplace(); }
    void cleanup()
    {
        delete DefinitionWindow::existing();
        discardWindows();
        m_desktop.reset();
    }

    // Ctrl+D in the results table: the selected word's senses in a window of their own, plain
    // text that can be selected but not changed, read whole by a screen reader; Escape closes it.
    void ctrlDInTheResultsTable()
    {
        Window1 *w = freshWindow(kWords);
        QTest::mouseClick(w->My7LetterWords1, Qt::LeftButton);
        QCOMPARE(w->LB1Rows(), (QStringList{"dresses", "retains"}));
        QTest::keyClick(w->LB1, Qt::Key_Down);
        QTest::keyClick(w->LB1, Qt::Key_D, Qt::ControlModifier);

        DefinitionWindow *d = frontDefinition();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Definition"));
        const QString text = definitionText(QStringLiteral("retains"));
        QCOMPARE(shown(), text);
        QVERIFY2(text.startsWith(QStringLiteral("retains: see retain\n")), qPrintable(text));
        QCOMPARE(QApplication::focusWidget(), d->DefinitionText);
        QCOMPARE(d->palette().color(QPalette::WindowText), QColor(Qt::black));

        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(d->DefinitionText);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("retains: see retain"));
        QCOMPARE(reader->text(QAccessible::Value), text);
        QAccessibleTextInterface *readable = reader->textInterface();
        QVERIFY(readable);
        QCOMPARE(readable->text(0, readable->characterCount()), text);
        QVERIFY(reader->state().readOnly);

        // Typing changes nothing; the keyboard selects the first line, and Ctrl+C copies it.
        QTest::keyClicks(d->DefinitionText, QStringLiteral("xyz"));
        QCOMPARE(shown(), text);
        QTest::keyClick(d->DefinitionText, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(d->DefinitionText, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("retains: see retain"));

        QPointer<DefinitionWindow> closing = d;
        QTest::keyClick(d->DefinitionText, Qt::Key_Escape);
        QVERIFY(!DefinitionWindow::existing());
        QTRY_VERIFY(closing.isNull());
    }

    // Each lookup replaces the text of the one window and brings it to the front; a word that
    // WordNet lacks gets one calm line there, not an error box.
    void anotherWordReplacesTheText()
    {
        Window1 *w = freshWindow(kWords);
        QTest::mouseClick(w->My5LetterWords, Qt::LeftButton);
        QCOMPARE(w->LB1Rows(), (QStringList{"geese", "goose"}));
        QTest::keyClick(w->LB1, Qt::Key_D, Qt::ControlModifier);
        QPointer<DefinitionWindow> first = frontDefinition();
        QVERIFY(first);
        QCOMPARE(shown(), definitionText(QStringLiteral("geese")));

        backTo(w);
        const MenuSeen seen = chooseFromMenu([&] { rightClick(w->LB1, rowCentre(w->LB1, 1)); },
                                             QStringLiteral("Define"));
        QCOMPARE(seen.items, (QStringList{"Copy", "Define", "Copy All", "Export List…"}));
        QCOMPARE(frontDefinition(), first.data());
        QCOMPARE(shown(), definitionText(QStringLiteral("goose")));

        backTo(w);
        QTest::mouseClick(w->My2LetterWords, Qt::LeftButton);
        QTest::keyClick(w->LB1, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(frontDefinition(), first.data());
        const QString calm = QStringLiteral("No definition of \"za\" in WordNet.");
        QCOMPARE(shown(), calm);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(first->DefinitionText)->text(QAccessible::Name),
            calm);
        QVERIFY(m_desktop->messages.isEmpty());
        QCOMPARE(m_desktop->beeps, 0);
    }

    // The Maintenance list offers Define as the results table does.
    void defineInTheMaintenanceList()
    {
        Window1 *w = freshWindow(kWords);
        w->WordMaintenanceShowMaintenance()->trigger();
        Maintenance *m = Maintenance::existing();
        QVERIFY(m);
        QVERIFY(QTest::qWaitForWindowActive(m));

        int row = scrollToWord(m->Wordwell, QStringLiteral("glasses"));
        QVERIFY(row >= 0);
        QTest::mouseClick(m->Wordwell->viewport(), Qt::LeftButton, {}, rowCentre(m->Wordwell, row));
        QTest::keyClick(m->Wordwell, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(frontDefinition());
        QCOMPARE(shown(), definitionText(QStringLiteral("glasses")));

        backTo(m);
        row = scrollToWord(m->Wordwell, QStringLiteral("box"));
        QVERIFY(row >= 0);
        const MenuSeen seen =
            chooseFromMenu([&] { rightClick(m->Wordwell, rowCentre(m->Wordwell, row)); },
                           QStringLiteral("Define"));
        QVERIFY(seen.opened);
        QVERIFY(frontDefinition());
        QCOMPARE(shown(), definitionText(QStringLiteral("box")));
    }

    // Define Word… (Ctrl+Shift+D) asks for a word; cancelled or left blank, it shows nothing.
    void defineWordAsksForAWord()
    {
        Window1 *w = freshWindow(kWords);
        QAction *item = w->SearchDefineWord();
        QCOMPARE(item->text(), QStringLiteral("Define Word…"));
        QVERIFY(item->isEnabled());

        m_desktop->answerText = [](const QString &) { return QStringLiteral("  Geese "); };
        QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_desktop->textPrompts, QStringList{"Word to define:"});
        QVERIFY(frontDefinition());
        QVERIFY2(shown().startsWith(QStringLiteral("Geese: see goose\n")), qPrintable(shown()));
        QCOMPARE(shown(), definitionText(QStringLiteral("Geese")));
        DefinitionWindow::existing()->close();

        backTo(w);
        for (const QString &answer : {QString(), QStringLiteral("   ")}) {
            m_desktop->answerText = [answer](const QString &) { return answer; };
            QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(!DefinitionWindow::existing());
        }
        QCOMPARE(m_desktop->textPrompts.size(), 3);
    }

    // Without the data, Define and Define Word… are off and name the package to install; the
    // rest of the menu and the keys work as before.
    void withoutDataDefineIsOffAndSaysWhy()
    {
        QTemporaryDir empty;
        const DataFolder noData(empty.path());
        Window1 *w = freshWindow(kWords);
        const QString why = wordnet::missingDataText();
        QVERIFY2(why.contains(QLatin1String("wordnet-base")), qPrintable(why));

        QAction *item = w->SearchDefineWord();
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->toolTip(), why);
        QCOMPARE(item->statusTip(), why);
        // A screen reader in the Search menu hears the item, that it is off, and why.
        QMenu *search = nullptr;
        for (QObject *holder : item->associatedObjects()) {
            if (auto *menuWidget = qobject_cast<QMenu *>(holder))
                search = menuWidget;
        }
        QVERIFY(search);
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(search);
        QVERIFY(menu);
        QAccessibleInterface *read = nullptr;
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i)->text(QAccessible::Name) == QStringLiteral("Define Word…"))
                read = menu->child(i);
        }
        QVERIFY(read);
        QVERIFY(read->state().disabled);
        QCOMPARE(read->text(QAccessible::Description), why);
        QCOMPARE(read->text(QAccessible::Accelerator),
                 item->shortcut().toString(QKeySequence::NativeText));
        QCOMPARE(menu->indexOfChild(read), int(search->actions().indexOf(item)));
        m_desktop->answerText = [](const QString &) { return QStringLiteral("goose"); };
        QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(m_desktop->textPrompts.isEmpty());

        QTest::mouseClick(w->My7LetterWords1, Qt::LeftButton);
        QTest::keyClick(w->LB1, Qt::Key_D, Qt::ControlModifier);
        const MenuSeen seen = chooseFromMenu([&] { rightClick(w->LB1, rowCentre(w->LB1, 0)); },
                                             QStringLiteral("Define"));
        QCOMPARE(seen.items, (QStringList{"Copy", "Define (off)", "Copy All", "Export List…"}));
        QCOMPARE(seen.toolTips.value(QStringLiteral("Define")), why);
        QCOMPARE(seen.described, (QHash<QString, QString>{{QStringLiteral("Define"), why}}));
        QVERIFY(!DefinitionWindow::existing());

        QTest::keyClick(w->LB1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("dresses"));

        // The data installed while the program runs: the next menu opened finds it.
        QVERIFY(copyFolder(kFixture, empty.path()));
        QMenuBar *bar = w->menuBar();
        QAction *searchMenu = search->menuAction();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(searchMenu).center());
        QTRY_COMPARE(QApplication::activePopupWidget(), search);
        QVERIFY(item->isEnabled());
        QVERIFY(read->text(QAccessible::Description).isEmpty());
        QTest::keyClick(search, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        const MenuSeen again = chooseFromMenu([&] { rightClick(w->LB1, rowCentre(w->LB1, 0)); },
                                              QStringLiteral("Define"));
        QCOMPARE(again.items, (QStringList{"Copy", "Define", "Copy All", "Export List…"}));
        QVERIFY(frontDefinition());
        QCOMPARE(shown(), definitionText(QStringLiteral("dresses")));
    }

    // The database is opened at the first lookup and kept open: files that go after it has
    // opened are not missed, files that go before it does make the data missing, and Define
    // is then off as without data.
    void theDatabaseOpensAtTheFirstLookupAndStaysOpen()
    {
        QTemporaryDir folder;
        QVERIFY(copyFolder(kFixture, folder.path()));
        const DataFolder data(folder.path());
        Window1 *w = freshWindow(kWords);
        QTest::mouseClick(w->My5LetterWords, Qt::LeftButton);
        QTest::keyClick(w->LB1, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(frontDefinition());
        QCOMPARE(shown(), definitionText(QStringLiteral("geese")));

        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("data.noun"))));
        backTo(w);
        QTest::keyClick(w->LB1, Qt::Key_Down);
        QTest::keyClick(w->LB1, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(frontDefinition());
        QCOMPARE(shown(), definitionText(QStringLiteral("goose")));
        QVERIFY(w->SearchDefineWord()->isEnabled());

        // A fresh main window has its own database, not yet opened when the file goes.
        QVERIFY(QFile::copy(kFixture + QStringLiteral("/data.noun"),
                            folder.filePath(QStringLiteral("data.noun"))));
        w = freshWindow(kWords);
        QVERIFY(w->SearchDefineWord()->isEnabled());
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("data.noun"))));
        QTest::mouseClick(w->My5LetterWords, Qt::LeftButton);
        const MenuSeen seen = chooseFromMenu([&] { rightClick(w->LB1, rowCentre(w->LB1, 0)); },
                                             QStringLiteral("Define"));
        QCOMPARE(seen.items, (QStringList{"Copy", "Define (off)", "Copy All", "Export List…"}));
        QCOMPARE(seen.described.value(QStringLiteral("Define")), wordnet::missingDataText());
    }
};

QTEST_MAIN(TestDefinition)
#include "tst_definition.moc"

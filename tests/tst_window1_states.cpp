// The main window's control states hold whatever came before: every command that changes the
// buttons (New, typing, Enter, Clear, Hint 2, Use My Tiles, a word-length list) is tried after
// every short history of other commands, and the controls are checked against the state that
// command must leave. A button that is disabled in that history is clicked too: nothing changes.
// A search from the Find Words window is one of the commands.
#include "find_words_test_support.h"
#include "window1_test_support.h"

#include "ui/word_list/maintenance.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>

using namespace window1test;

namespace {

// Letter A puzzles are "act", "at", "ate" or "ax"; "tea" makes several words from tiles.
const QStringList kFixture{"act", "at", "ate", "ax", "cat", "eat", "ta", "tea"};

// Each player command the test can replay. perform carries a step out, possible says whether the
// player could do it now, and buttonOf and fieldOf say which control it acts on. Hint1 appears
// only in histories, never as the step under test.
enum class Step {
    New,
    TypeWord,
    Enter,
    Clear,
    Hint1,
    Hint2,
    Tiles,
    TypeTiles,
    TwoLetterWords,
    FindWords
};

// Maps a step to the button the player clicks. Steps done by typing or from the Find Words window
// have no button, so they give null.
QPushButton *buttonOf(Window1 *w, Step step)
{
    switch (step) {
    case Step::New:
        return w->MyNew;
    case Step::Enter:
        return w->MyEnter;
    case Step::Clear:
        return w->MyClear;
    case Step::Hint1:
        return w->MyHint1;
    case Step::Hint2:
        return w->MyHint2;
    case Step::Tiles:
        return w->MyLetters;
    case Step::TwoLetterWords:
        return w->My2LetterWords;
    case Step::TypeWord:
    case Step::TypeTiles:
    case Step::FindWords:
        return nullptr;
    }
    // Reached only for a value that is none of the enumerators; it returns null like the
    // buttonless steps.
    return nullptr;
}

// TypeWord types into the answer field MyWord and TypeTiles into the tiles field ScrambledWord.
// Every other step gives null.
QLineEdit *fieldOf(Window1 *w, Step step)
{
    return step == Step::TypeWord    ? w->MyWord
           : step == Step::TypeTiles ? w->ScrambledWord
                                     : nullptr;
}

// Whether the player can carry out the step now.
bool possible(Window1 *w, Step step)
{
    if (QLineEdit *field = fieldOf(w, step))
        return !field->isReadOnly();
    // FindWords is answered before the button lookup, since it has no button and would otherwise
    // dereference null.
    if (step == Step::FindWords)
        return true; // the menu item is always on
    return buttonOf(w, step)->isEnabled();
}

// Acts as the player does: a click on the button, "tea" typed into the field, or "?a?" found
// from the Find Words window, after which the player is back in the main window.
void perform(Window1 *w, Step step)
{
    // With kFixture, the pattern "?a?" matches "cat" and "eat" ("tea" has its a last), which is
    // why the FindWords case expects exactly those two rows and "2 Words".
    if (step == Step::FindWords) {
        findtest::findWords(w, QStringLiteral("?a?"));
        // Waits until the main window is active again, so later focus checks see the main window
        // and not the Find Words window.
        QTRY_VERIFY(w->isActiveWindow());
    } else if (QLineEdit *field = fieldOf(w, step)) {
        QTest::keyClicks(field, QStringLiteral("tea"));
    } else {
        // Clicks even a disabled button: in the refused branch of the test, the click must leave
        // the snapshot unchanged.
        QTest::mouseClick(buttonOf(w, step), Qt::LeftButton);
    }
}

// Everything a player can see of the window's state, to show that a refused step changed nothing.
QStringList snapshot(Window1 *w)
{
    // Records each of the four buttons' text, enabled flag and default flag. It then adds the
    // field, response, notice and label texts, both read-only flags, the list rows joined by
    // commas, and the focused widget's object name, or an empty string when nothing has focus.
    QStringList s;
    for (QPushButton *b : {w->MyEnter, w->MyClear, w->MyHint1, w->MyHint2})
        s << QStringLiteral("%1 %2 %3").arg(b->text()).arg(b->isEnabled()).arg(b->isDefault());
    s << w->ScrambledWord->text() << w->MyWord->text() << w->Response->text() << w->Notice->text()
      << w->Label3->text() << QString::number(w->MyWord->isReadOnly())
      << QString::number(w->ScrambledWord->isReadOnly()) << w->LB1Rows().join(',')
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    return s;
}

} // namespace

// Registers the step types with the metatype system, which addColumn and QFETCH need to carry them
// as test data.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(Step)

class TestWindow1States : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateConfigFolder> m_config;
    std::optional<DesktopDouble> m_desktop;
    // The window under test, made by freshWindow in each test function and discarded in cleanup.
    Window1 *w = nullptr;

    // Checks the buttons' flags, then which button the window reports as default. That is Enter
    // when Enter is default, Clear when Clear is both enabled and default, and otherwise only that
    // it is not Enter.
    void expectEnterClear(bool enterOn, bool enterDefault, bool clearOn, bool clearDefault)
    {
        QCOMPARE(w->MyEnter->isEnabled(), enterOn);
        QCOMPARE(w->MyEnter->isDefault(), enterDefault);
        QCOMPARE(w->MyClear->isEnabled(), clearOn);
        // A disabled Clear may keep the default role, as the typing rules leave it: it takes no
        // Return then (checked where it matters by expectReturnDoesNothing).
        if (clearOn)
            QCOMPARE(w->MyClear->isDefault(), clearDefault);
        if (enterDefault)
            QCOMPARE(w->defaultButton(), w->MyEnter);
        else if (clearOn && clearDefault)
            QCOMPARE(w->defaultButton(), w->MyClear);
        else
            QVERIFY(w->defaultButton() != w->MyEnter);
    }

    // With no enabled default button, Return in the focused control must not enter anything.
    void expectReturnDoesNothing()
    {
        // Presses Return on whatever has focus and requires that nothing visible changed.
        const QStringList before = snapshot(w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(snapshot(w), before);
    }

private slots:
    void init()
    {
        // A new private folder for each test, so no preferences or word file carries over from an
        // earlier test.
        m_config = std::make_unique<PrivateConfigFolder>();
        m_desktop.emplace();
    }
    void cleanup()
    {
        discardWindow();
        m_desktop.reset();
    }

    void stateAfterEveryHistory_data()
    {
        QTest::addColumn<QList<Step>>("history");
        QTest::addColumn<Step>("step");
        // Each history leaves the window in a different state: before any puzzle, mid-puzzle,
        // after an answer, in tiles mode, or showing a list.
        const QList<std::pair<const char *, QList<Step>>> histories{
            {"start", {}},
            {"New", {Step::New}},
            {"New, typed", {Step::New, Step::TypeWord}},
            {"New, typed, Enter", {Step::New, Step::TypeWord, Step::Enter}},
            {"New, typed, Enter, Clear", {Step::New, Step::TypeWord, Step::Enter, Step::Clear}},
            {"New, Hint 1", {Step::New, Step::Hint1}},
            {"New, typed, Hint 2", {Step::New, Step::TypeWord, Step::Hint2}},
            {"New, typed, Enter, Hint 2", {Step::New, Step::TypeWord, Step::Enter, Step::Hint2}},
            {"Use My Tiles", {Step::Tiles}},
            {"tiles typed", {Step::Tiles, Step::TypeTiles}},
            {"tiles, Enter", {Step::Tiles, Step::TypeTiles, Step::Enter}},
            {"tiles, Enter, Clear", {Step::Tiles, Step::TypeTiles, Step::Enter, Step::Clear}},
            {"2 Letter Words", {Step::TwoLetterWords}},
            {"New, typed, Enter, 2 Letter Words",
             {Step::New, Step::TypeWord, Step::Enter, Step::TwoLetterWords}},
            {"tiles typed, 2 Letter Words", {Step::Tiles, Step::TypeTiles, Step::TwoLetterWords}},
            {"Find Words", {Step::FindWords}},
            {"New, typed, Enter, Find Words",
             {Step::New, Step::TypeWord, Step::Enter, Step::FindWords}},
            {"tiles typed, Find Words", {Step::Tiles, Step::TypeTiles, Step::FindWords}},
        };
        const QList<std::pair<const char *, Step>> steps{
            {"New", Step::New},
            {"typing a word", Step::TypeWord},
            {"Enter", Step::Enter},
            {"Clear", Step::Clear},
            {"Hint 2", Step::Hint2},
            {"Use My Tiles", Step::Tiles},
            {"typing tiles", Step::TypeTiles},
            {"2 Letter Words", Step::TwoLetterWords},
            {"Find Words", Step::FindWords},
        };
        // Builds the cross product: 18 histories times 9 steps gives 162 rows, named for example
        // "Enter after New, typed".
        for (const auto &[historyName, history] : histories)
            for (const auto &[stepName, step] : steps)
                QTest::addRow("%s after %s", stepName, historyName) << history << step;
    }
    void stateAfterEveryHistory()
    {
        QFETCH(QList<Step>, history);
        QFETCH(Step, step);
        w = freshWindow(kFixture);
        for (Step s : history) {
            // Every history is built to be playable, so a refused step here means the window's
            // rules changed, not the test.
            QVERIFY2(possible(w, s), "a step of the history is refused");
            perform(w, s);
        }

        // A refused step is still performed, and it must change nothing the player can see.
        if (!possible(w, step)) {
            const QStringList before = snapshot(w);
            perform(w, step);
            QCOMPARE(snapshot(w), before);
            return;
        }
        // Taken before the step because several cases compare against the earlier state, such as
        // tiles mode, the previous focus and the earlier response.
        const bool tiles = Module1::MyLettersFlag;
        QWidget *focusBefore = QApplication::focusWidget();
        const QString responseBefore = w->Response->text();
        const bool tilesEditable = !w->ScrambledWord->isReadOnly();
        const bool wordEditable = !w->MyWord->isReadOnly();
        perform(w, step);

        switch (step) {
        // New starts a puzzle: hints on, scrambled letters shown read-only on white, an empty
        // editable answer field with focus, and Enter still off until something is typed.
        case Step::New:
            expectEnterClear(false, false, false, false);
            QVERIFY(w->MyHint1->isEnabled());
            QVERIFY(w->MyHint2->isEnabled());
            QVERIFY(!w->MyHint2->isDefault());
            QVERIFY(!w->ScrambledWord->text().isEmpty());
            QVERIFY(w->ScrambledWord->isReadOnly());
            QCOMPARE(background(w->ScrambledWord), QColor(255, 255, 255));
            QCOMPARE(w->Label3->text(), QStringLiteral("Scrambled Letters"));
            QVERIFY(w->MyWord->text().isEmpty());
            QVERIFY(!w->MyWord->isReadOnly());
            QVERIFY(w->LB1Rows().isEmpty());
            QVERIFY(w->Notice->text().isEmpty());
            QVERIFY(w->Response->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), w->MyWord);
            expectReturnDoesNothing();
            break;
        // Typing enables Enter and makes it the default, so Return submits the word.
        case Step::TypeWord:
            expectEnterClear(true, true, false, false);
            break;
        // Only Enter is checked here; Clear's state after typing tiles is left unchecked.
        case Step::TypeTiles:
            QVERIFY(w->MyEnter->isEnabled());
            QCOMPARE(w->defaultButton(), w->MyEnter);
            break;
        // After Enter, Clear becomes the enabled default. In tiles mode focus moves to the results
        // list.
        case Step::Enter:
            expectEnterClear(false, false, true, true);
            if (tiles)
                QCOMPARE(QApplication::focusWidget(), w->LB1);
            break;
        // In tiles mode, Clear empties the tiles and the list, makes the tiles field read-only on
        // white and leaves focus where it was. Otherwise it empties the answer and response and
        // puts focus back in the answer field.
        case Step::Clear:
            expectEnterClear(false, false, false, false);
            if (tiles) {
                QVERIFY(w->ScrambledWord->text().isEmpty());
                QVERIFY(w->ScrambledWord->isReadOnly());
                QCOMPARE(background(w->ScrambledWord), QColor(255, 255, 255));
                QCOMPARE(w->Label3->text(), QStringLiteral("Scrambled Letters"));
                QVERIFY(w->LB1Rows().isEmpty());
                QCOMPARE(QApplication::focusWidget(), focusBefore);
            } else {
                QVERIFY(w->MyWord->text().isEmpty());
                QVERIFY(w->Response->text().isEmpty());
                QCOMPARE(QApplication::focusWidget(), w->MyWord);
            }
            expectReturnDoesNothing();
            break;
        case Step::Hint2:
            expectEnterClear(false, false, false, false);
            QVERIFY(w->MyHint1->isEnabled());
            QVERIFY(w->MyHint2->isEnabled());
            QVERIFY(w->MyWord->text().isEmpty());
            // The list holds at least the puzzle's own word, and its first row is selected.
            QVERIFY(!w->LB1Rows().isEmpty()); // the hidden word at least
            QCOMPARE(w->LB1->currentIndex().row(), 0);
            QCOMPARE(QApplication::focusWidget(), w->LB1);
            break;
        // Use My Tiles turns the tiles field editable on a light blue background with the label
        // "My Tiles", locks the answer field, and shows "0 Words" until tiles are entered.
        case Step::Tiles:
            expectEnterClear(false, false, false, false);
            QVERIFY(!w->MyHint1->isEnabled());
            QVERIFY(!w->MyHint2->isEnabled());
            QVERIFY(!w->MyHint2->isDefault());
            QVERIFY(w->ScrambledWord->text().isEmpty());
            QVERIFY(!w->ScrambledWord->isReadOnly());
            QCOMPARE(background(w->ScrambledWord), QColor(179, 244, 255));
            QCOMPARE(w->Label3->text(), QStringLiteral("My Tiles"));
            QVERIFY(w->MyWord->text().isEmpty());
            QVERIFY(w->MyWord->isReadOnly());
            QCOMPARE(w->Notice->text(), QStringLiteral("0 Words"));
            QVERIFY(w->LB1Rows().isEmpty());
            QCOMPARE(QApplication::focusWidget(), w->ScrambledWord);
            expectReturnDoesNothing();
            break;
        case Step::TwoLetterWords:
            expectEnterClear(false, false, false, false);
            QVERIFY(!w->MyHint1->isEnabled());
            QVERIFY(!w->MyHint2->isEnabled());
            QVERIFY(w->ScrambledWord->text().isEmpty());
            QCOMPARE(background(w->ScrambledWord), QColor(255, 255, 255));
            QCOMPARE(w->Label3->text(), QStringLiteral("Scrambled Letters"));
            QVERIFY(w->MyWord->text().isEmpty());
            // The two-letter words of kFixture are "at", "ax" and "ta", in the fixture's order.
            QCOMPARE(w->LB1Rows(), (QStringList{"at", "ax", "ta"}));
            QCOMPARE(QApplication::focusWidget(), w->LB1);
            break;
        // Unlike a word-length list, a search keeps the tiles flag, both fields' editability and
        // the response as they were before.
        case Step::FindWords:
            // As a word-length list, with the count of the results table.
            expectEnterClear(false, false, false, false);
            for (QPushButton *hint : {w->MyHint1, w->MyHint2}) {
                QVERIFY(!hint->isEnabled());
                QVERIFY(!hint->isDefault());
            }
            QVERIFY(w->ScrambledWord->text().isEmpty());
            QCOMPARE(background(w->ScrambledWord), QColor(255, 255, 255));
            QCOMPARE(w->Label3->text(), QStringLiteral("Scrambled Letters"));
            QVERIFY(w->MyWord->text().isEmpty());
            QCOMPARE(w->Response->text(), responseBefore);
            QCOMPARE(Module1::MyLettersFlag, tiles);
            QCOMPARE(!w->ScrambledWord->isReadOnly(), tilesEditable);
            QCOMPARE(!w->MyWord->isReadOnly(), wordEditable);
            QCOMPARE(w->LB1Rows(), (QStringList{"cat", "eat"}));
            QCOMPARE(w->Notice->text(), QStringLiteral("2 Words"));
            QCOMPARE(currentRow(w), 0);
            QCOMPARE(QApplication::focusWidget(), w->LB1);
            break;
        // Hint1 is never a step under test; the case only keeps every enumerator covered.
        case Step::Hint1:
            break;
        }
    }

    // 40,000 characters is beyond a QLineEdit's default maximum length of 32,767, so a field that
    // kept that limit would cut the paste short.
    void fieldsTakeTextOfAnyLength()
    {
        // Pasted as a player would: beyond the 32,767 characters a line edit takes by default.
        const QString longText(40000, QLatin1Char('e'));
        QApplication::clipboard()->setText(longText);
        // Focuses the field, pastes with Ctrl+V and returns the resulting length.
        auto paste = [&](QLineEdit *field) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            return field->text().size();
        };
        w = freshWindow(kFixture);
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        QCOMPARE(paste(w->MyWord), longText.size());
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        QCOMPARE(paste(w->ScrambledWord), longText.size());
        // The word maintenance window's new-word field must also take the whole paste.
        Maintenance *m = Maintenance::instance(w->wordList());
        m->show();
        QCOMPARE(paste(m->NewWord), longText.size());
        m->close();
    }
};

QTEST_MAIN(TestWindow1States)
#include "tst_window1_states.moc"

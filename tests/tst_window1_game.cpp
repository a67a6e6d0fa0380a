// The main window's game: New, the word check, Clear, Use My Tiles, the hints, the word-length
// lists and the results table's keys, driven through the real buttons, fields and keys.
#include "reference/plain_word_lists.h"
#include "window1_test_support.h"

#include "core/puzzle.h"
#include "core/word_list_file.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using namespace window1test;

namespace {

// Typing "dog" puzzles: the D words are "do" and "dog", so New draws one of the two.
const QStringList kDogFixture{"cat", "do", "dog", "go", "god", "od", "tea"};

// The Return key goes to the field as a real key event, so it presses whichever button the window
// has made default at that moment: Enter after typing, Clear after a check, or nothing.
void typeAndReturn(QWidget *field, const QString &text)
{
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// The config folder is created once per test case and the desktop double once per test function;
// each test replaces w with freshWindow, and only cleanupTestCase discards the last window.
class TestWindow1Game : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateConfigFolder> m_config;
    std::optional<DesktopDouble> m_desktop;
    Window1 *w = nullptr;

    // Checks the enabled state of Enter and Clear and which button the window treats as default,
    // with nullptr meaning none. A failed QCOMPARE here returns only from this helper, and the
    // calling test keeps running with the failure recorded.
    void expectButtons(bool enter, bool clear, QPushButton *defaultButton)
    {
        QCOMPARE(w->MyEnter->isEnabled(), enter);
        QCOMPARE(w->MyClear->isEnabled(), clear);
        QCOMPARE(w->defaultButton(), defaultButton);
    }

private slots:
    void initTestCase() { m_config = std::make_unique<PrivateConfigFolder>(); }
    void init() { m_desktop.emplace(); }
    void cleanup() { m_desktop.reset(); }
    void cleanupTestCase() { discardWindow(); }

    // With the fixture, the only D words are "do" and "dog". The sorted scrambled letters "dgo"
    // and the hidden Hint text show that New drew "dog".
    void newPuzzle()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        QCOMPARE(w->LB2.toStringList(), (QStringList{"do", "dog"}));
        QString letters = w->ScrambledWord->text();
        // Sorting removes the shuffle from the comparison: "dog" sorted is "dgo".
        std::sort(letters.begin(), letters.end());
        QCOMPARE(letters, QStringLiteral("dgo"));
        QVERIFY(w->ScrambledWord->isReadOnly());
        QCOMPARE(background(w->ScrambledWord), QColor(255, 255, 255));
        QCOMPARE(w->Label3->text(), QStringLiteral("Scrambled Letters"));
        QCOMPARE(w->Hint->text(), QStringLiteral("dog"));
        QVERIFY(!w->Hint->isVisible());
        QVERIFY(w->MyHint1->isEnabled());
        QVERIFY(w->MyHint2->isEnabled());
        // Nothing has been typed yet, so Enter and Clear are disabled and no button is default.
        expectButtons(false, false, nullptr);
        QCOMPARE(QApplication::focusWidget(), w->MyWord);

        // Choosing a letter moves the focus away and leaves the puzzle as it was.
        w->SelectedLetter->setCurrentIndex(2);
        QCOMPARE(QApplication::focusWidget(), w->Dummy);
        QCOMPARE(w->LB2.toStringList(), (QStringList{"do", "dog"}));
        QCOMPARE(Module1::RandomWord, QStringLiteral("dog"));
    }

    // The letter combo is editable: a typed lowercase "g" becomes its text without adding a 27th
    // item, and New then draws from the G words "go" and "god".
    void letterTypedIntoTheLetterBox()
    {
        w = freshWindow(kDogFixture);
        QLineEdit *box = w->SelectedLetter->lineEdit();
        QVERIFY(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, 'g');
        QCOMPARE(w->SelectedLetter->currentText(), QStringLiteral("g"));
        QCOMPARE(w->SelectedLetter->count(), 26); // nothing typed is added as an item
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        QCOMPARE(w->LB2.toStringList(), (QStringList{"go", "god"}));

        // Return in the box chooses the matching item, which moves the focus away.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, 'd');
        QTest::keyClick(box, Qt::Key_Return);
        // Return on the typed "d" selects the existing item "D" at index 3; the item's case is
        // shown, not the typed one.
        QCOMPARE(w->SelectedLetter->currentIndex(), 3);
        QCOMPARE(w->SelectedLetter->currentText(), QStringLiteral("D"));
        QCOMPARE(w->SelectedLetter->count(), 26);
        QCOMPARE(QApplication::focusWidget(), w->Dummy);
    }

    // One accepted word puts a row in the table; New must then empty the table, Notice, Response
    // and the typed word.
    void newEmptiesThePreviousRound()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        typeAndReturn(w->MyWord, "do");
        QCOMPARE(w->LB1Rows(), QStringList{"do"});
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        QVERIFY(w->LB1Rows().isEmpty());
        QVERIFY(w->Notice->text().isEmpty());
        QVERIFY(w->Response->text().isEmpty());
        QVERIFY(w->MyWord->text().isEmpty());
    }

    // No candidate of two or more letters: New ends with an empty puzzle instead of hanging.
    void newWithoutCandidate_data()
    {
        QTest::addColumn<QStringList>("dictionary");
        QTest::addColumn<QString>("letter");
        // Rows of dictionary and edit text: each gives New no word of two or more letters to draw.
        QTest::addRow("no word with the letter") << QStringList{"cat", "dog"} << "B";
        // One-letter words in either case are not candidates.
        QTest::addRow("only one-letter words") << QStringList{"b", "B", "cat"} << "B";
        // The edit text need not be a single letter; "xyz" matches no word at all.
        QTest::addRow("typed text matching nothing") << QStringList{"cat", "dog"} << "xyz";
        QTest::addRow("empty word list") << QStringList{} << "A";
    }
    // The window starts with {"cat","dog"} so that a dog puzzle can run. The tiles mode is then
    // entered and the list and letter replaced, so New must also leave tiles mode and disable both
    // hints even though it draws nothing.
    void newWithoutCandidate()
    {
        QFETCH(QStringList, dictionary);
        QFETCH(QString, letter);
        w = freshWindow(QStringList{"cat", "dog"});
        QVERIFY(startDogPuzzle(w)); // a puzzle under way, then the tiles mode
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        w->setMyDictionary(dictionary);
        w->SelectedLetter->setEditText(letter);
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        QVERIFY(Module1::RandomWord.isEmpty());
        QVERIFY(w->ScrambledWord->text().isEmpty());
        QVERIFY(w->ScrambledWord->isReadOnly());
        QVERIFY(!w->MyWord->isReadOnly());
        QVERIFY(!Module1::MyLettersFlag);
        QVERIFY(w->Hint->text().isEmpty());
        QVERIFY(!w->MyHint1->isEnabled());
        QVERIFY(!w->MyHint2->isEnabled());
        QVERIFY(w->LB1Rows().isEmpty());
        // A word typed now is simply made of missing letters.
        typeAndReturn(w->MyWord, "cat");
        QCOMPARE(w->Response->text(), QStringLiteral("Missing Letters!"));
    }

    void wordCheckWithReturn()
    {
        w = freshWindow(kDogFixture);
        // The sound is on, so each accepted word plays the laser sound once; the double counts the
        // plays for the check at the end of the loop.
        prefModule::SoundFlag = true;
        QVERIFY(startDogPuzzle(w));

        // One row of the table below: the typed word, the expected verdict, the expected table
        // rows and the expected count text.
        struct Entry
        {
            const char *typed;
            const char *response;
            QStringList rows;
            const char *notice;
        };
        // Traced against the "dog" puzzle: "god" is not a D word; "do" is accepted; "do" and "DO"
        // are duplicates because case is ignored; "dot" needs a t; "DOG" is accepted and listed as
        // "dog", and the count becomes "2 Words". The singular "1 Word" appears for one row.
        const QList<Entry> entries{
            {"god", "Not in 'D' Dictionary!", {}, ""},
            {"do", "Good Word!", {"do"}, "1 Word"},
            {"do", "Duplicate Word!", {"do"}, "1 Word"},
            {"DO", "Duplicate Word!", {"do"}, "1 Word"},
            {"dot", "Missing Letters!", {"do"}, "1 Word"},
            {"DOG", "Good Word!", {"do", "dog"}, "2 Words"},
        };
        for (const Entry &e : entries) {
            QTest::keyClicks(w->MyWord, e.typed);
            // Two or more typed characters enable Enter and make it the default.
            expectButtons(true, false, w->MyEnter);
            QTest::keyClick(w->MyWord, Qt::Key_Return); // presses Enter
            QCOMPARE(w->Response->text(), QString::fromUtf8(e.response));
            QCOMPARE(w->LB1Rows(), e.rows);
            QCOMPARE(w->Notice->text(), QString::fromUtf8(e.notice));
            QCOMPARE(w->MyWord->text(), QString::fromUtf8(e.typed)); // the word stays
            // After a check only Clear is usable, and Return now presses it.
            expectButtons(false, true, w->MyClear);
            QTest::keyClick(w->MyWord, Qt::Key_Return); // presses Clear
            QVERIFY(w->MyWord->text().isEmpty());
            QVERIFY(w->Response->text().isEmpty());
            expectButtons(false, false, w->MyClear); // still the default, but disabled
            QCOMPARE(QApplication::focusWidget(), w->MyWord);
        }
        QCOMPARE(m_desktop->laserPlays, 2); // once per accepted word
        // No table row is current after word checks, unlike the hint and search lists, which
        // select row 0.
        QVERIFY(!w->LB1->currentIndex().isValid());

        // With the sound off, accepted words are silent.
        w->SoundOff()->trigger();
        // New empties the found words, so typing the drawn word itself is accepted whichever of
        // "do" or "dog" was drawn; the play count stays at 2.
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        typeAndReturn(w->MyWord, Module1::RandomWord);
        QCOMPARE(w->Response->text(), QStringLiteral("Good Word!"));
        QCOMPARE(m_desktop->laserPlays, 2);
    }

    void soundOffForTheWholeRunPlaysNothing()
    {
        w = freshWindow(kDogFixture);
        w->SoundOff()->trigger();
        QVERIFY(startDogPuzzle(w));
        typeAndReturn(w->MyWord, "dog");
        QCOMPARE(w->Response->text(), QStringLiteral("Good Word!"));
        QCOMPARE(m_desktop->laserPlays, 0); // the sound is loaded on its first play only
    }

    // Enter needs at least two characters: one character, or backspacing back to one, disables it
    // and removes the default, so Return then does nothing.
    void typingRules()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        QTest::keyClick(w->MyWord, 'd');
        expectButtons(false, false, nullptr); // one character is not enough
        QTest::keyClick(w->MyWord, 'o');
        expectButtons(true, false, w->MyEnter);
        QTest::keyClick(w->MyWord, Qt::Key_Backspace);
        expectButtons(false, false, nullptr);
        QTest::keyClick(w->MyWord, Qt::Key_Return); // no default button: nothing happens
        QVERIFY(w->Response->text().isEmpty());
    }

    // Before any New there are no scrambled letters, so every word lacks letters.
    void wordBeforeAnyNewHasMissingLetters()
    {
        w = freshWindow(kDogFixture);
        typeAndReturn(w->MyWord, "dog");
        QCOMPARE(w->Response->text(), QStringLiteral("Missing Letters!"));
    }

    // Index 6 is G. The verdict quotes the letter the combo shows at check time, not the letter
    // the puzzle was drawn for.
    void verdictQuotesTheLetterShownNow()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        w->SelectedLetter->setCurrentIndex(6); // G, without pressing New
        typeAndReturn(w->MyWord, "go");
        QCOMPARE(w->Response->text(), QStringLiteral("Not in 'G' Dictionary!"));
    }

    // Expected sorted rows and count text for each tile string from the default word set: upper
    // case gives the same result as lower case, two a tiles list "aa", and "zzz" lists nothing
    // with the plural "0 Words".
    void useMyTilesAndTileSearch_data()
    {
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("notice");
        QTest::addRow("tea") << "tea" << QStringList{"ae",  "at", "ate", "eat", "et",
                                                     "eta", "ta", "tae", "tea"}
                             << "9 Words";
        QTest::addRow("TEA") << "TEA" << QStringList{"ae",  "at", "ate", "eat", "et",
                                                     "eta", "ta", "tae", "tea"}
                             << "9 Words";
        QTest::addRow("dog") << "dog" << QStringList{"do", "dog", "go", "god", "od"} << "5 Words";
        QTest::addRow("aa") << "aa" << QStringList{"aa"} << "1 Word";
        QTest::addRow("zzz") << "zzz" << QStringList{} << "0 Words";
    }
    // A New and a two-letter guess first leave some verdict in Response; whatever it is, Use My
    // Tiles must leave it as it is.
    void useMyTilesAndTileSearch()
    {
        QFETCH(QString, tiles);
        QFETCH(QStringList, rows);
        QFETCH(QString, notice);
        w = freshWindow(wordstore::defaultWordSet());
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        typeAndReturn(w->MyWord, Module1::RandomWord.left(2)); // leaves a verdict in Response
        const QString verdict = w->Response->text();

        // Use My Tiles swaps the fields' roles: the scrambled field becomes editable and tinted,
        // your-word field becomes read-only, the count shows "0 Words" and all four buttons are
        // disabled.
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        QVERIFY(Module1::MyLettersFlag);
        QCOMPARE(w->Label3->text(), QStringLiteral("My Tiles"));
        QVERIFY(!w->ScrambledWord->isReadOnly());
        QCOMPARE(background(w->ScrambledWord), QColor(179, 244, 255));
        QVERIFY(w->ScrambledWord->text().isEmpty());
        QVERIFY(w->MyWord->isReadOnly());
        QCOMPARE(w->Notice->text(), QStringLiteral("0 Words"));
        QCOMPARE(w->Response->text(), verdict); // untouched
        for (QPushButton *b : {w->MyEnter, w->MyClear, w->MyHint1, w->MyHint2})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(w->defaultButton(), w->MyClear); // left default by the word check, disabled
        QCOMPARE(QApplication::focusWidget(), w->ScrambledWord);

        // Typing tiles enables Enter as default, and Return runs the search.
        QTest::keyClicks(w->ScrambledWord, tiles);
        expectButtons(true, false, w->MyEnter);
        QTest::keyClick(w->ScrambledWord, Qt::Key_Return);
        QCOMPARE(w->LB1Rows(), rows);
        QCOMPARE(w->Notice->text(), notice);
        // When the search finds rows, row 0 is current and is the only selected row; with no rows
        // there is no current row (-1) and no selection.
        QCOMPARE(currentRow(w), rows.isEmpty() ? -1 : 0);
        QCOMPARE(w->LB1->selectionModel()->selectedIndexes().size(), rows.isEmpty() ? 0 : 1);
        expectButtons(false, true, w->MyClear);
        QVERIFY(w->Response->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w->LB1);

        // Return in the table presses Clear: the tiles go, the count stays.
        QTest::keyClick(w->LB1, Qt::Key_Return);
        QVERIFY(w->ScrambledWord->text().isEmpty());
        QVERIFY(w->ScrambledWord->isReadOnly());
        QCOMPARE(background(w->ScrambledWord), QColor(255, 255, 255));
        QCOMPARE(w->Label3->text(), QStringLiteral("Scrambled Letters"));
        QVERIFY(w->LB1Rows().isEmpty());
        QCOMPARE(w->Notice->text(), notice);
        // Clear removes the tiles but keeps the tiles flag, so the word field stays read-only
        // until New.
        QVERIFY(Module1::MyLettersFlag);
        QVERIFY(w->MyWord->isReadOnly());
        QVERIFY(!w->MyEnter->isEnabled());
        QVERIFY(!w->MyClear->isEnabled());

        // New leaves the tiles mode.
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        QVERIFY(!Module1::MyLettersFlag);
        QVERIFY(!w->MyWord->isReadOnly());
        // The scrambled field again shows the drawn word's letters, as many as the word has.
        QCOMPARE(w->ScrambledWord->text().size(), Module1::RandomWord.size());
    }

    // In tiles mode Enter also needs two characters. After one search, Use My Tiles is pressed
    // again; typing new tiles then leaves Clear disabled.
    void tilesOfOneCharacterLeaveEnterDisabled()
    {
        w = freshWindow(kDogFixture);
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        QTest::keyClick(w->ScrambledWord, 'a');
        QVERIFY(!w->MyEnter->isEnabled());
        QTest::keyClick(w->ScrambledWord, 'b');
        QVERIFY(w->MyEnter->isEnabled());
        // Typing in tiles mode leaves Clear alone.
        QTest::keyClick(w->ScrambledWord, Qt::Key_Return);
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        QTest::keyClicks(w->ScrambledWord, "do");
        QVERIFY(!w->MyClear->isEnabled());
    }

    // Hint 1 shows the drawn word and starts Timer1; QTRY_VERIFY_WITH_TIMEOUT runs the event loop
    // for up to 5000 ms so that the timeout can hide the word and stop the timer.
    void hint1ShowsTheWordUntilTheTimerFires()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        QTest::mouseClick(w->MyHint1, Qt::LeftButton);
        QVERIFY(w->Hint->isVisible());
        QCOMPARE(w->Hint->text(), QStringLiteral("dog"));
        QVERIFY(w->Timer1->isActive());
        QVERIFY(w->MyHint1->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!w->Hint->isVisible(), 5000);
        QVERIFY(!w->Timer1->isActive());
    }

    // Hint 2 lists every fixture word made from the puzzle's letters, not only the D words;
    // everything except "cat" and "tea" qualifies. A second press gives the same five rows rather
    // than adding them again.
    void hint2ListsTheWordsOfTheLetters()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        // Checking "do" first makes Clear the default, so the test can show that Hint 2 removes
        // the default and empties the typed word and verdict.
        typeAndReturn(w->MyWord, "do"); // Clear is the default now
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(w->MyHint2, Qt::LeftButton);
            QCOMPARE(w->LB1Rows(), (QStringList{"do", "dog", "go", "god", "od"}));
            QCOMPARE(w->Notice->text(), QStringLiteral("5 Words"));
            QCOMPARE(currentRow(w), 0);
            expectButtons(false, false, nullptr);
            QVERIFY(w->MyWord->text().isEmpty());
            QVERIFY(w->Response->text().isEmpty());
            QVERIFY(w->MyHint1->isEnabled());
            QVERIFY(w->MyHint2->isEnabled());
            QCOMPARE(QApplication::focusWidget(), w->LB1);
        }
        // Every listed word is now a duplicate.
        typeAndReturn(w->MyWord, "god");
        // "god" is listed but is not a D word, so the dictionary verdict comes before the
        // duplicate one.
        QCOMPARE(w->Response->text(), QStringLiteral("Not in 'D' Dictionary!"));
        // The checked word stays in the field, so Clear empties it before the next word is typed.
        QTest::mouseClick(w->MyClear, Qt::LeftButton);
        typeAndReturn(w->MyWord, "dog");
        QCOMPARE(w->Response->text(), QStringLiteral("Duplicate Word!"));
    }

    // Hint 2's count uses "1 Word" for one row and the plural for none; "dot" needs a t that "dog"
    // lacks.
    void hint2Counts_data()
    {
        QTest::addColumn<QStringList>("dictionary");
        QTest::addColumn<QString>("notice");
        QTest::addRow("one") << QStringList{"do", "dot"} << "1 Word";
        QTest::addRow("none") << QStringList{"dot"} << "0 Words";
    }
    // The window starts with only "dog" so that the puzzle is "dog"; the list is then replaced
    // under the running puzzle.
    void hint2Counts()
    {
        QFETCH(QStringList, dictionary);
        QFETCH(QString, notice);
        w = freshWindow(QStringList{"dog"});
        QVERIFY(startDogPuzzle(w));
        // The word list changes under a running puzzle (the maintenance window closed).
        w->setMyDictionary(dictionary);
        QTest::mouseClick(w->MyHint2, Qt::LeftButton);
        QCOMPARE(w->Notice->text(), notice);
        // Row 0 becomes current when Hint 2 lists anything, and there is no current row for an
        // empty list.
        QCOMPARE(currentRow(w), notice == QLatin1String("0 Words") ? -1 : 0);
    }

    // The button is picked through a pointer to member of Window1; the row counts are the expected
    // list sizes for the default word set.
    void wordLengthLists_data()
    {
        QTest::addColumn<QPushButton * Window1::*>("button");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("rows");
        QTest::addRow("2") << &Window1::My2LetterWords << 2 << 96;
        QTest::addRow("3") << &Window1::My3LetterWords << 3 << 973;
        QTest::addRow("4") << &Window1::My4LetterWords << 4 << 3903;
        QTest::addRow("5") << &Window1::My5LetterWords << 5 << 8636;
        QTest::addRow("6") << &Window1::My6LetterWords << 6 << 15232;
        QTest::addRow("7") << &Window1::My7LetterWords1 << 7 << 23109;
    }
    // Each length button, pressed twice, must give the same sorted list of words of exactly that
    // length, with the plural count, row 0 current and the table focused.
    void wordLengthLists()
    {
        QFETCH(QPushButton * Window1::*, button);
        QFETCH(int, length);
        QFETCH(int, rows);
        w = freshWindow(wordstore::defaultWordSet());
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        // A verdict that the list leaves alone, whatever word the puzzle drew: no puzzle
        // holds more letters than its longest word.
        typeAndReturn(w->MyWord, QString(puzzle::kLongestPuzzleWord + 1, QLatin1Char('z')));
        QCOMPARE(w->Response->text(), QStringLiteral("Missing Letters!"));
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(w->*button, Qt::LeftButton);
            const QStringList listed = w->LB1Rows();
            QCOMPARE(listed.size(), rows);
            QCOMPARE(w->Notice->text(), QStringLiteral("%1 Words").arg(rows));
            QVERIFY(std::is_sorted(listed.begin(), listed.end()));
            QVERIFY(std::all_of(listed.begin(), listed.end(),
                                [length](const QString &word) { return word.size() == length; }));
            QCOMPARE(currentRow(w), 0);
            QCOMPARE(QApplication::focusWidget(), w->LB1);
        }
        // Only the two-letter row checks a first word: "aa".
        if (rows == 96)
            QCOMPARE(w->LB1Rows().first(), QStringLiteral("aa"));
        // A length list disables Enter, Clear and both hints, removes the default and empties both
        // fields, but keeps the verdict.
        for (QPushButton *b : {w->MyEnter, w->MyClear, w->MyHint1, w->MyHint2})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(w->defaultButton(), nullptr);
        QVERIFY(w->ScrambledWord->text().isEmpty());
        QVERIFY(w->MyWord->text().isEmpty());
        QCOMPARE(w->Response->text(), QStringLiteral("Missing Letters!"));
        QCOMPARE(w->Label3->text(), QStringLiteral("Scrambled Letters"));
    }

    // Unlike Hint 2 and the tile search, the length lists keep the plural for one row: "1 Words".
    void wordLengthCountsUseThePlural_data()
    {
        QTest::addColumn<QStringList>("dictionary");
        QTest::addColumn<QString>("notice");
        QTest::addRow("one") << QStringList{"cat", "at"} << "1 Words";
        QTest::addRow("none") << QStringList{"cat"} << "0 Words";
    }
    void wordLengthCountsUseThePlural()
    {
        QFETCH(QStringList, dictionary);
        QFETCH(QString, notice);
        w = freshWindow(dictionary);
        QTest::mouseClick(w->My2LetterWords, Qt::LeftButton);
        QCOMPARE(w->Notice->text(), notice);
        // The bool from startsWith('1') compares as 0 or 1, which is the number of selected rows:
        // one row is selected only when the list has one.
        QCOMPARE(w->LB1->selectionModel()->selectedIndexes().size(), notice.startsWith('1'));
    }

    // A length list pressed in tiles mode restores the label, the white background and an empty
    // field, but keeps the field editable and the flag set.
    void wordLengthAfterUseMyTilesKeepsTheTilesMode()
    {
        w = freshWindow(kDogFixture);
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        QTest::keyClicks(w->ScrambledWord, "tea");
        QTest::mouseClick(w->My5LetterWords, Qt::LeftButton);
        QCOMPARE(w->Label3->text(), QStringLiteral("Scrambled Letters"));
        QCOMPARE(background(w->ScrambledWord), QColor(255, 255, 255));
        QVERIFY(w->ScrambledWord->text().isEmpty());
        QVERIFY(!w->ScrambledWord->isReadOnly());
        QVERIFY(w->MyWord->isReadOnly());
        QVERIFY(Module1::MyLettersFlag);
        // Tiles typed now still run the tile search.
        QTest::keyClicks(w->ScrambledWord, "dog");
        QTest::keyClick(w->ScrambledWord, Qt::Key_Return);
        QCOMPARE(w->LB1Rows(), (QStringList{"do", "dog", "go", "god", "od"}));
    }

    // In the two-letter list of the default word set, "ba" is the first B word, at row 16.
    void typedLetterScrollsTheTable()
    {
        w = freshWindow(wordstore::defaultWordSet());
        QTest::mouseClick(w->My2LetterWords, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w->LB1);
        QCOMPARE(topRow(w), 0);

        // A typed letter scrolls the table so that the first word with that letter is at the top;
        // it moves neither the current row nor the selection.
        QTest::keyClick(w->LB1, 'b');
        QCOMPARE(w->LB1Rows().at(16), QStringLiteral("ba"));
        QCOMPARE(topRow(w), 16);
        QCOMPARE(currentRow(w), 0); // the selection stays where it was
        QCOMPARE(w->LB1->selectionModel()->selectedIndexes().first().row(), 0);

        QTest::keyClick(w->LB1, 'a');
        QCOMPARE(topRow(w), 0);
        // Upper case scrolls the same way as lower case.
        QTest::keyClick(w->LB1, 'B');
        QCOMPARE(topRow(w), 16);
        QCOMPARE(currentRow(w), 0);

        // No word begins with c: not consumed, nothing moves.
        QVERIFY(!w->LB1_KeyDown(QStringLiteral("c")));
        QTest::keyClick(w->LB1, 'c');
        QCOMPARE(topRow(w), 16);
        QCOMPARE(currentRow(w), 0);

        // The last letter: scrolled as far as the table goes, the row visible but not on top.
        const QStringList rows = w->LB1Rows();
        const QString lastLetter = rows.last().left(1);
        const int first =
            int(std::find_if(rows.begin(), rows.end(),
                             [&](const QString &word) { return word.startsWith(lastLetter); }) -
                rows.begin());
        QVERIFY(first > 80);
        QVERIFY(w->LB1_KeyDown(lastLetter));
        QVERIFY(topRow(w) < first);
        QVERIFY(w->LB1->viewport()->rect().contains(
            w->LB1->visualRect(w->LB1->model()->index(first, 0))));
        QVERIFY(
            w->LB1->viewport()->rect().contains(w->LB1->visualRect(w->LB1->model()->index(95, 0))));

        // Arrow keys move the selection as usual.
        QTest::keyClick(w->LB1, Qt::Key_Down);
        QCOMPARE(currentRow(w), 1);
        QTest::keyClick(w->LB1, Qt::Key_Down);
        QCOMPARE(currentRow(w), 2);
        QTest::keyClick(w->LB1, Qt::Key_Up);
        QCOMPARE(currentRow(w), 1);

        // An empty table consumes nothing.
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        QVERIFY(!w->LB1_KeyDown(QStringLiteral("a")));
    }

    // Each step triggers an item and checks SoundFlag and both check marks. Triggering the same
    // item twice keeps the state, and exactly one of On and Off is checked at each step.
    void soundMenuCheckMarks()
    {
        w = freshWindow();
        struct Step
        {
            const char *item;
            bool sound;
        };
        for (const Step &step :
             {Step{"SoundOn", true}, Step{"SoundOn", true}, Step{"SoundOff", false},
              Step{"SoundOff", false}, Step{"SoundOn", true}}) {
            w->menuItem(QString::fromLatin1(step.item))->trigger();
            QCOMPARE(prefModule::SoundFlag, step.sound);
            QCOMPARE(w->SoundOn()->isChecked(), step.sound);
            QCOMPARE(w->SoundOff()->isChecked(), !step.sound);
        }
        // The Off handler called directly returns true, and Off stays checked.
        QVERIFY(w->_SoundOff_Action());
        QVERIFY(w->SoundOff()->isChecked());
    }

    // The Edit items act on the focused field. Two pastes of the cut "dog" give "dogdog", Undo
    // removes the second paste, and Delete on the selected first character leaves "og".
    void editMenuActsOnTheFocusedField()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        QTest::keyClicks(w->MyWord, "dog");
        w->menuItem("EditSelectAll")->trigger();
        QCOMPARE(w->MyWord->selectedText(), QStringLiteral("dog"));
        w->menuItem("EditCut")->trigger();
        QVERIFY(w->MyWord->text().isEmpty());
        w->menuItem("EditPaste")->trigger();
        w->menuItem("EditPaste")->trigger();
        QCOMPARE(w->MyWord->text(), QStringLiteral("dogdog"));
        w->menuItem("EditUndo")->trigger();
        QCOMPARE(w->MyWord->text(), QStringLiteral("dog"));
        w->MyWord->setSelection(0, 1);
        w->menuItem("EditClear")->trigger();
        QCOMPARE(w->MyWord->text(), QStringLiteral("og"));

        // The read-only scrambled letters can be copied but not changed.
        w->ScrambledWord->setFocus();
        w->menuItem("EditSelectAll")->trigger();
        w->menuItem("EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), w->ScrambledWord->text());
        w->menuItem("EditCut")->trigger();
        w->menuItem("EditClear")->trigger();
        w->menuItem("EditPaste")->trigger();
        QCOMPARE(w->ScrambledWord->text().size(), 3);
    }
};

QTEST_MAIN(TestWindow1Game)
#include "tst_window1_game.moc"

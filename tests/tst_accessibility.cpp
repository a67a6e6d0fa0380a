// The program as a screen reader and a keyboard-only player meet it: names, roles, states and
// caption relations read through Qt's accessibility interfaces (what the AT-SPI bridge reads),
// the events that announce a change, where the focus goes after each button however it is
// pressed, and the Tab chains of the windows.
#include "find_words_test_support.h"
#include "window1_test_support.h"

#include "ui/definition/definition_window.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/update/self_test.h"
#include "ui/update/update_window.h"
#include "ui/word_list/maintenance.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QUrl>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

using namespace window1test;

namespace {

// One accessibility event as the bridge would have passed it on.
struct Heard
{
    QPointer<QObject> object;
    QAccessible::Event type;
    QString name;
};

QList<Heard> &heard()
{
    static QList<Heard> events;
    return events;
}

void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *spoken = event->accessibleInterface();
    heard().append(
        {event->object(), event->type(), spoken ? spoken->text(QAccessible::Name) : QString()});
}

QAccessibleInterface *spoken(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = spoken(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The names announced for object since the events were last cleared.
QStringList announced(const QObject *object)
{
    QStringList names;
    for (const Heard &h : heard())
        if (h.object == object && h.type == QAccessible::NameChanged)
            names << h.name;
    return names;
}

bool heardEvent(const QObject *object, QAccessible::Event type)
{
    return std::any_of(heard().cbegin(), heard().cend(),
                       [&](const Heard &h) { return h.object == object && h.type == type; });
}

// The captions that name the widget, through its labelled-by relation.
QStringList captionsOf(QObject *object)
{
    QStringList captions;
    for (const auto &[other, relation] : spoken(object)->relations(QAccessible::Label))
        captions << other->text(QAccessible::Name);
    return captions;
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Types into whatever holds the focus, as a player does.
void typeHere(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void keyHere(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Replaces what the focused field holds by text and presses Return.
void retypeAndReturn(const QString &text)
{
    keyHere(Qt::Key_A, Qt::ControlModifier);
    typeHere(text);
    keyHere(Qt::Key_Return);
}

enum class Press { Mouse, Space, Return, Action };

void press(QPushButton *button, Press how)
{
    switch (how) {
    case Press::Mouse:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Press::Space:
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        break;
    case Press::Return: // through the default-button role, from wherever the focus is
        keyHere(Qt::Key_Return);
        break;
    case Press::Action: { // Qt animates the press: the click follows a moment later
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        spoken(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(clicked.wait());
        break;
    }
    }
}

// The D words of two or more letters are "do" and "dog": New draws one of the two.
const QStringList kDogFixture{"cat", "do", "dog", "go", "god", "od", "tea"};

} // namespace

Q_DECLARE_METATYPE(Press)

class TestAccessibility : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateConfigFolder> m_config;
    std::optional<DesktopDouble> m_desktop;
    Window1 *w = nullptr;

    QPushButton *button(const QString &name) const
    {
        return w->centralWidget()->findChild<QPushButton *>(name);
    }

private slots:
    void initTestCase()
    {
        m_config = std::make_unique<PrivateConfigFolder>();
        // As a screen reader's bridge does when it connects: from here on Qt sends its events.
        QPlatformAccessibility *platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(hear);
    }
    void cleanupTestCase()
    {
        QAccessible::installUpdateHandler(nullptr);
        discardWindow();
    }
    void init()
    {
        heard().clear();
        m_desktop.emplace();
    }
    void cleanup() { m_desktop.reset(); }

    // A game played by ear: after each action the label that changed is read by its shown text,
    // and the change is announced, also when a verdict or count comes out as before.
    void gameIsHeard()
    {
        using Said = QList<std::pair<QLabel * Window1::*, QString>>;
        struct Step
        {
            const char *what;
            std::function<void()> act;
            Said said;
            QString focus;
        };
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        const auto click = [this](const char *name) {
            return [this, name] { QTest::mouseClick(button(QLatin1String(name)), Qt::LeftButton); };
        };
        const auto enter = [](const char *text) {
            return [text] { retypeAndReturn(QLatin1String(text)); };
        };
        const Step steps[] = {
            {"letter missing", enter("dot"), {{&Window1::Response, "Missing Letters!"}}, "MyWord"},
            {"same verdict again",
             enter("dot"),
             {{&Window1::Response, "Missing Letters!"}},
             "MyWord"},
            {"not under the letter",
             enter("god"),
             {{&Window1::Response, "Not in 'D' Dictionary!"}},
             "MyWord"},
            {"good word",
             enter("do"),
             {{&Window1::Response, "Good Word!"}, {&Window1::Notice, "1 Word"}},
             "MyWord"},
            {"duplicate", enter("DO"), {{&Window1::Response, "Duplicate Word!"}}, "MyWord"},
            {"second good word",
             enter("dog"),
             {{&Window1::Response, "Good Word!"}, {&Window1::Notice, "2 Words"}},
             "MyWord"},
            {"Hint 1", click("MyHint1"), {{&Window1::Hint, "dog"}}, "MyWord"},
            {"Hint 2", click("MyHint2"), {{&Window1::Notice, "5 Words"}}, "LB1"},
            {"Hint 2 again", click("MyHint2"), {{&Window1::Notice, "5 Words"}}, "LB1"},
            {"length list", click("My3LetterWords"), {{&Window1::Notice, "4 Words"}}, "LB1"},
            {"Use My Tiles",
             click("MyLetters"),
             {{&Window1::Label3, "My Tiles"}, {&Window1::Notice, "0 Words"}},
             "ScrambledWord"},
            {"tile search", enter("tea"), {{&Window1::Notice, "1 Word"}}, "LB1"},
            {"length list after tiles",
             click("My2LetterWords"),
             {{&Window1::Notice, "3 Words"}},
             "LB1"},
        };
        for (const Step &step : steps) {
            heard().clear();
            step.act();
            for (const auto &[member, text] : step.said) {
                QLabel *label = w->*member;
                QCOMPARE(label->text(), text);
                QVERIFY2(nameOf(label) == text, step.what);
                QCOMPARE(spoken(label)->role(), QAccessible::StaticText);
                QVERIFY2(announced(label).contains(text), step.what);
            }
            QVERIFY2(focusName() == step.focus, step.what);
            // What changed first is also heard where the focus is: in the focused control's
            // name or description, which a screen reader reads out there.
            QAccessibleInterface *focused = spoken(QApplication::focusWidget());
            const QString there = focused->text(QAccessible::Name) + QLatin1Char('|') +
                                  focused->text(QAccessible::Description);
            QVERIFY2(there.contains(step.said.first().second), qPrintable(there));
        }
    }

    // Hint 1 shows the word for a second: shown, it is readable and announced; hidden again,
    // it is reported as hidden. Typing on after the peek goes into Your Word.
    void hintWhileShownAndAfter()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        typeHere(QStringLiteral("d"));
        QAccessibleInterface *hint = spoken(w->Hint);
        QVERIFY(hint->state().invisible);
        heard().clear();
        QTest::mouseClick(w->MyHint1, Qt::LeftButton);
        QVERIFY(!hint->state().invisible);
        QCOMPARE(hint->text(QAccessible::Name), QStringLiteral("dog"));
        QVERIFY(heardEvent(w->Hint, QAccessible::ObjectShow));
        QCOMPARE(announced(w->Hint), QStringList{"dog"});
        QCOMPARE(spoken(w->MyWord)->text(QAccessible::Description), QStringLiteral("dog"));
        typeHere(QStringLiteral("og"));
        QCOMPARE(w->MyWord->text(), QStringLiteral("dog"));
        QTRY_VERIFY(hint->state().invisible);
        QVERIFY(heardEvent(w->Hint, QAccessible::ObjectHide));
        QVERIFY(spoken(w->MyWord)->text(QAccessible::Description).isEmpty());
    }

    // The fields are named by their captions, which a screen reader also finds through the
    // labelled-by relation; the tiles field takes the caption's new text and says so.
    void fieldsAreNamedByTheirCaptions()
    {
        w = freshWindow(kDogFixture);
        QCOMPARE(nameOf(w->ScrambledWord), QStringLiteral("Scrambled Letters"));
        QCOMPARE(captionsOf(w->ScrambledWord), QStringList{"Scrambled Letters"});
        QCOMPARE(nameOf(w->MyWord), QStringLiteral("Your Word"));
        QCOMPARE(captionsOf(w->MyWord), QStringList{"Your Word"});
        QCOMPARE(spoken(w->MyWord)->role(), QAccessible::EditableText);
        QCOMPARE(captionsOf(w->SelectedLetter), (QStringList{"Letter", "Words that start with:"}));
        // The caption's side of the relation.
        const auto labelled = spoken(w->Label4)->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), w->MyWord);

        QVERIFY(startDogPuzzle(w));
        QVERIFY(spoken(w->ScrambledWord)->state().readOnly);
        heard().clear();
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        QCOMPARE(nameOf(w->ScrambledWord), QStringLiteral("My Tiles"));
        QCOMPARE(captionsOf(w->ScrambledWord), QStringList{"My Tiles"});
        QVERIFY(!spoken(w->ScrambledWord)->state().readOnly);
        QVERIFY(spoken(w->ScrambledWord)->state().focused);
        QCOMPARE(announced(w->ScrambledWord), QStringList{"My Tiles"});
        QVERIFY(spoken(w->MyWord)->state().readOnly);

        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        QCOMPARE(nameOf(w->ScrambledWord), QStringLiteral("Scrambled Letters"));
        QCOMPARE(announced(w->ScrambledWord), (QStringList{"My Tiles", "Scrambled Letters"}));
    }

    // The Find window's fields are named by their captions. A fault is read where it is shown,
    // announced (again when it comes again) and read with the pattern field, where the player
    // mends it. The words found are read with the letters that blanks fill, their count with
    // the table, which has the focus.
    void findWordsIsHeard()
    {
        w = freshWindow(kDogFixture);
        FindWords *find = findtest::openFindWords(w);
        const QList<std::pair<QLineEdit *, QString>> fields{{find->Pattern, "Pattern"},
                                                            {find->MyTiles, "My Tiles"},
                                                            {find->MinLength, "Min length"},
                                                            {find->MaxLength, "Max length"}};
        for (const auto &[field, caption] : fields) {
            QCOMPARE(nameOf(field), caption);
            QCOMPARE(captionsOf(field), QStringList{caption});
        }
        QCOMPARE(nameOf(find->Find), QStringLiteral("Find"));
        QCOMPARE(nameOf(find), QStringLiteral("Find Words"));

        heard().clear();
        findtest::findWords(w, QStringLiteral("do[g"));
        const QString fault = find->Fault->text();
        QVERIFY(!fault.isEmpty());
        QCOMPARE(nameOf(find->Fault), fault);
        QCOMPARE(announced(find->Fault), QStringList{fault});
        QCOMPARE(spoken(find->Pattern)->text(QAccessible::Description), fault);
        heard().clear();
        QTest::keyClick(find->Pattern, Qt::Key_Return);
        QCOMPARE(announced(find->Fault), QStringList{fault});

        heard().clear();
        findtest::findWords(w, QString(), QStringLiteral("d??"));
        QCOMPARE(findtest::markedRows(w->LB1), (QStringList{"dO", "dOG", "GO", "GOd", "Od"}));
        QCOMPARE(findtest::spokenRow(w->LB1, 0), QStringLiteral("do, blank as o"));
        QCOMPARE(findtest::spokenRow(w->LB1, 1), QStringLiteral("dog, blanks as o and g"));
        QVERIFY(!spoken(find->Pattern)->text(QAccessible::Description).contains(fault));
        QVERIFY(announced(w->Notice).contains(QStringLiteral("5 Words")));
        QTRY_COMPARE(focusName(), QStringLiteral("LB1"));
        QCOMPARE(spoken(w->LB1)->text(QAccessible::Description), QStringLiteral("5 Words"));
        // The same count from a new search is news too.
        heard().clear();
        findtest::findWords(w, QString(), QStringLiteral("o??"));
        QCOMPARE(w->Notice->text(), QStringLiteral("5 Words"));
        QCOMPARE(announced(w->Notice), QStringList{"5 Words"});
        // A plain word is read as it is shown.
        findtest::findWords(w, QStringLiteral("c?t"));
        QCOMPARE(findtest::spokenRow(w->LB1, 0), QStringLiteral("cat"));
    }

    // In every window, each label and button is read by exactly the text it shows.
    void shownTextIsSpokenText_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window :
             {"main", "maintenance", "about", "self test", "help", "update", "find words"})
            QTest::addRow("%s", window) << window;
    }
    void shownTextIsSpokenText()
    {
        QFETCH(QString, window);
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        retypeAndReturn(QStringLiteral("do")); // a verdict and a count on show
        QWidget *top = w;
        if (window == QLatin1String("maintenance"))
            top = Maintenance::instance(w->wordList());
        else if (window == QLatin1String("about"))
            top = AboutBox::instance();
        else if (window == QLatin1String("self test"))
            top = selfTest::instance();
        else if (window == QLatin1String("help"))
            top = Help::instance();
        else if (window == QLatin1String("update"))
            top = updateWindow::instance(); // not shown, so no check starts
        else if (window == QLatin1String("find words"))
            top = findtest::openFindWords(w);
        QPointer<QWidget> opened = top != w ? top : nullptr;

        int labels = 0;
        for (QLabel *label : top->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            ++labels;
            // A caption's "&" is shown as the underlined letter that reaches its field.
            QCOMPARE(nameOf(label), label->buddy() ? QString(label->text()).remove(QLatin1Char('&'))
                                                   : label->text());
        }
        QVERIFY(labels > 0 || window == QLatin1String("help"));
        for (QAbstractButton *b : top->findChildren<QAbstractButton *>()) {
            if (!b->text().isEmpty())
                QCOMPARE(nameOf(b), QString(b->text()).remove(QLatin1Char('&')));
        }
        if (opened)
            opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Where the focus is after a press, whichever way the button is pressed. An empty focus
    // means "where it was before the press".
    void focusAfterPress_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Press>("how");
        QTest::addColumn<QString>("focus");
        const struct
        {
            const char *setup, *button;
            Press how;
            const char *focus;
        } rows[] = {
            {"typing", "MyEnter", Press::Mouse, ""},
            {"typing", "MyEnter", Press::Return, ""},
            {"typing", "MyEnter", Press::Action, ""},
            {"verdict, table focused", "MyClear", Press::Mouse, "MyWord"},
            {"verdict, table focused", "MyClear", Press::Return, "MyWord"},
            {"tiles searched", "MyClear", Press::Mouse, ""},
            {"tiles searched", "MyClear", Press::Return, ""},
            {"tiles searched", "MyClear", Press::Action, ""},
            {"typing", "MyHint1", Press::Mouse, ""},
            {"typing", "MyHint1", Press::Space, ""},
            {"typing", "MyHint1", Press::Action, ""},
            {"typing", "MyHint2", Press::Mouse, "LB1"},
            {"typing", "MyHint2", Press::Space, "LB1"},
            {"fresh", "MyNew", Press::Mouse, "MyWord"},
            {"fresh", "MyNew", Press::Space, "MyWord"},
            {"fresh", "MyNew", Press::Action, "MyWord"},
            {"typing", "MyLetters", Press::Mouse, "ScrambledWord"},
            {"typing", "MyLetters", Press::Action, "ScrambledWord"},
            {"typing", "My2LetterWords", Press::Mouse, "LB1"},
            {"typing", "My7LetterWords1", Press::Space, "LB1"},
        };
        const char *ways[] = {"mouse", "space", "return", "action"};
        for (const auto &row : rows)
            QTest::addRow("%s, %s by %s", row.setup, row.button, ways[int(row.how)])
                << row.setup << row.button << row.how << row.focus;
    }
    void focusAfterPress()
    {
        QFETCH(QString, setup);
        QFETCH(QString, name);
        QFETCH(Press, how);
        QFETCH(QString, focus);
        w = freshWindow(kDogFixture);
        if (setup != QLatin1String("fresh"))
            QVERIFY(startDogPuzzle(w));
        if (setup == QLatin1String("typing")) {
            typeHere(QStringLiteral("do"));
        } else if (setup == QLatin1String("verdict, table focused")) {
            retypeAndReturn(QStringLiteral("dot"));
            QTest::mouseClick(w->LB1->viewport(), Qt::LeftButton);
            QCOMPARE(focusName(), QStringLiteral("LB1"));
        } else if (setup == QLatin1String("tiles searched")) {
            QTest::mouseClick(w->MyLetters, Qt::LeftButton);
            retypeAndReturn(QStringLiteral("tea"));
            QCOMPARE(w->LB1Rows(), QStringList{"tea"});
        }
        QPushButton *pressed = button(name);
        QVERIFY(pressed && pressed->isEnabled());
        const QString before = how == Press::Space ? name : focusName();
        press(pressed, how);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(focusName(), focus.isEmpty() ? before : focus);
        if (focus.isEmpty() && before == QLatin1String("MyWord")) {
            typeHere(QStringLiteral("g")); // the player types on where they were
            QCOMPARE(w->MyWord->text(), QStringLiteral("dog"));
        }
    }

    // Tab visits the enabled controls in the layout's order and nothing unseen; from the
    // unseen focus holder (where choosing a letter leaves the focus) Shift+Tab reaches New.
    void tabChainOfTheMainWindow()
    {
        w = freshWindow(kDogFixture);
        QCOMPARE(focusName(), QStringLiteral("Dummy"));
        // Unseen, it says what is seen there, the letter chosen.
        QCOMPARE(nameOf(w->Dummy), QStringLiteral("Words that start with: A"));
        keyHere(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("MyNew"));

        QVERIFY(startDogPuzzle(w));
        typeHere(QStringLiteral("do")); // Enter enabled, Clear not
        w->SelectedLetter->setFocus(Qt::TabFocusReason);
        QStringList visited{focusName()};
        for (int i = 0; i < 16; ++i) {
            keyHere(Qt::Key_Tab);
            visited << focusName();
        }
        QCOMPARE(visited, (QStringList{"SelectedLetter", "ScrambledWord", "MyWord", "MyEnter",
                                       "LB1", "MyNew", "MyHint1", "MyHint2", "MyLetters",
                                       "My2LetterWords", "My3LetterWords", "My4LetterWords",
                                       "My5LetterWords", "My6LetterWords", "My7LetterWords1",
                                       "SelectedLetter", "ScrambledWord"}));
    }

    // A whole round without the mouse: choose the letter, New, words and verdicts, both hints,
    // the tiles and a length list.
    void wholeGameByKeyboard()
    {
        w = freshWindow(QStringList{"cat", "dog", "go", "god", "od", "tea"}); // one D word
        for (int i = 0; i < 20 && focusName() != QLatin1String("SelectedLetter"); ++i)
            keyHere(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("SelectedLetter"));
        typeHere(QStringLiteral("d"));
        keyHere(Qt::Key_Return);
        QCOMPARE(w->SelectedLetter->currentText(), QStringLiteral("D"));
        keyHere(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("MyNew"));
        keyHere(Qt::Key_Space);
        QCOMPARE(Module1::RandomWord, QStringLiteral("dog"));
        QCOMPARE(focusName(), QStringLiteral("MyWord"));

        typeHere(QStringLiteral("dog"));
        keyHere(Qt::Key_Return);
        QCOMPARE(w->Response->text(), QStringLiteral("Good Word!"));
        keyHere(Qt::Key_Return); // Clear
        QVERIFY(w->MyWord->text().isEmpty());
        QCOMPARE(focusName(), QStringLiteral("MyWord"));

        const auto tabTo = [](const char *name) {
            for (int i = 0; i < 20 && focusName() != QLatin1String(name); ++i)
                keyHere(Qt::Key_Tab);
            return focusName() == QLatin1String(name);
        };
        QVERIFY(tabTo("MyHint1"));
        keyHere(Qt::Key_Space);
        QVERIFY(w->Hint->isVisible());
        QVERIFY(tabTo("MyHint2"));
        keyHere(Qt::Key_Space);
        QCOMPARE(w->LB1Rows(), (QStringList{"dog", "go", "god", "od"}));
        QCOMPARE(focusName(), QStringLiteral("LB1"));
        QVERIFY(tabTo("MyLetters"));
        keyHere(Qt::Key_Space);
        QCOMPARE(focusName(), QStringLiteral("ScrambledWord"));
        typeHere(QStringLiteral("tea"));
        keyHere(Qt::Key_Return);
        QCOMPARE(w->LB1Rows(), QStringList{"tea"});
        QVERIFY(tabTo("My2LetterWords"));
        keyHere(Qt::Key_Space);
        QCOMPARE(w->LB1Rows(), (QStringList{"go", "od"}));
        QCOMPARE(w->Notice->text(), QStringLiteral("2 Words"));
    }

    // Return in the letter box chooses the letter and nothing else, even while Clear is the
    // default button.
    void letterChosenByKeyboardPressesNothingElse()
    {
        w = freshWindow(kDogFixture);
        QVERIFY(startDogPuzzle(w));
        retypeAndReturn(QStringLiteral("dot"));
        QCOMPARE(w->defaultButton(), w->MyClear);
        w->SelectedLetter->setFocus(Qt::TabFocusReason);
        typeHere(QStringLiteral("c"));
        keyHere(Qt::Key_Return);
        QCOMPARE(w->SelectedLetter->currentText(), QStringLiteral("C"));
        QCOMPARE(w->MyWord->text(), QStringLiteral("dot"));
        QCOMPARE(w->Response->text(), QStringLiteral("Missing Letters!"));
        QCOMPARE(focusName(), QStringLiteral("Dummy"));
        QCOMPARE(nameOf(w->Dummy), QStringLiteral("Words that start with: C"));
    }

    // Every menu is reached from the keyboard: Alt+F opens the first, the arrows the others.
    void menusByKeyboard()
    {
        w = freshWindow(kDogFixture);
        QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("FileMenu"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left); // wraps to the last
        QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("HelpMenu"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QTRY_VERIFY(AboutBox::existing() && AboutBox::existing()->isVisible());
        AboutBox::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A definition is read where the focus lands, named by its first line; each lookup is
    // announced, the same word looked up again too.
    void definitionIsHeard()
    {
        qputenv("WNSEARCHDIR", QByteArray(TILEWISE_SOURCE_DIR "/tests/wordnet_fixture"));
        w = freshWindow(QStringList{"goose", "za"});
        QStringList firstLines;
        // "goose", "goose" again, then "za", which WordNet lacks.
        for (QPushButton *Window1::*list :
             {&Window1::My5LetterWords, &Window1::My5LetterWords, &Window1::My2LetterWords}) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::mouseClick(w->*list, Qt::LeftButton);
            heard().clear();
            QTest::keyClick(w->LB1, Qt::Key_D, Qt::ControlModifier);
            QPointer<DefinitionWindow> d = DefinitionWindow::existing();
            QVERIFY(d && QTest::qWaitForWindowActive(d));
            QCOMPARE(focusName(), QStringLiteral("DefinitionText"));
            const QString text = d->DefinitionText->toPlainText();
            const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
            QCOMPARE(nameOf(d->DefinitionText), firstLine);
            QCOMPARE(spoken(d->DefinitionText)->text(QAccessible::Value), text);
            QCOMPARE(announced(d->DefinitionText), QStringList{firstLine});
            firstLines << firstLine;
        }
        QCOMPARE(firstLines.at(1), firstLines.at(0));
        QCOMPARE(firstLines.at(2), QStringLiteral("No definition of \"za\" in WordNet."));
        DefinitionWindow::existing()->close();
    }

    // The word list edited by keyboard and by ear: Tab order, add with Return, delete with
    // Return, the default set, and each new count announced.
    void maintenanceByKeyboard()
    {
        w = freshWindow(kDogFixture);
        w->_WordMaintenanceShowMaintenance_Action();
        QPointer<Maintenance> m = Maintenance::existing();
        QVERIFY(m);
        QVERIFY(QTest::qWaitForWindowActive(m));
        QCOMPARE(nameOf(m->NewWord), QStringLiteral("New word"));
        QCOMPARE(spoken(m->NewWord)->role(), QAccessible::EditableText);
        QCOMPARE(nameOf(m->NumWords), QStringLiteral("51,949"));

        m->Wordwell->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (int i = 0; i < 5; ++i) {
            keyHere(Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget *>{m->Wordwell, m->DeleteWord, m->AddWord, m->NewWord,
                                            m->Default, m->Wordwell}));

        m->NewWord->setFocus(Qt::TabFocusReason);
        heard().clear();
        typeHere(QStringLiteral("blick"));
        keyHere(Qt::Key_Return);
        QVERIFY(m->words().contains(QStringLiteral("blick")));
        QCOMPARE(announced(m->NumWords), QStringList{"51,950"});
        QCOMPARE(QApplication::focusWidget(), m->Wordwell);

        heard().clear();
        keyHere(Qt::Key_Return); // Delete Selected Word: row 0 is selected
        QCOMPARE(announced(m->NumWords), QStringList{"51,949"});
        QCOMPARE(nameOf(m->NumWords), QStringLiteral("51,949"));

        // A typed letter in the list jumps to the words with that initial.
        keyHere(Qt::Key_M);
        QVERIFY(m->Wordwell->indexAt(QPoint(4, 2)).data().toString().startsWith(QLatin1Char('m')));

        m->Default->setFocus(Qt::TabFocusReason);
        keyHere(Qt::Key_Space);
        QCOMPARE(m->words().size(), 51949);
        QCOMPARE(QApplication::focusWidget(), m->Wordwell);
        m->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Arrowing through a word list, the row that takes the focus and the selection is heard
    // by its word, not as the list.
    void rowsAreHeardByTheirWords()
    {
        w = freshWindow(kDogFixture);
        QTest::mouseClick(w->My3LetterWords, Qt::LeftButton);
        w->LB1->setFocus(Qt::TabFocusReason);
        w->LB1->setCurrentIndex(w->LB1->model()->index(0, 0));
        heard().clear();
        keyHere(Qt::Key_Down);
        const QString second = w->LB1->model()->index(1, 0).data().toString();
        QCOMPARE(w->LB1->currentIndex().row(), 1);
        QStringList focusNames;
        QStringList selectedNames;
        for (const Heard &h : heard()) {
            if (h.object == w->LB1 && h.type == QAccessible::Focus)
                focusNames << h.name;
            if (h.object == w->LB1 && h.type == QAccessible::SelectionAdd)
                selectedNames << h.name;
        }
        QCOMPARE(focusNames, QStringList{second});
        QCOMPARE(selectedNames, QStringList{second});
    }

    // The help window's hidden button lies beyond its edge: Tab never reaches it, so Space
    // cannot press it unseen.
    void helpWindowHidesNothingInItsTabChain()
    {
        Help *help = Help::showInFront();
        QVERIFY(QTest::qWaitForWindowActive(help));
        help->TextArea1->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i) {
            keyHere(Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != help->PushButton1);
            keyHere(Qt::Key_Space);
        }
        QVERIFY(m_desktop->messages.isEmpty());
        QCOMPARE(nameOf(help->TextArea1), QStringLiteral("Help text"));
        QVERIFY(spoken(help->TextArea1)->textInterface());
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The About box's buttons are reached with Tab and pressed with Space.
    void aboutBoxByKeyboard()
    {
        AboutBox *box = AboutBox::instance();
        box->show();
        QVERIFY(QTest::qWaitForWindowActive(box));
        box->PushButton1->setFocus(Qt::TabFocusReason);
        keyHere(Qt::Key_Space);
        keyHere(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box->PushButton2);
        keyHere(Qt::Key_Space);
        QCOMPARE(m_desktop->opened.size(), 2);
        QCOMPARE(m_desktop->opened.first().scheme(), QStringLiteral("mailto"));
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

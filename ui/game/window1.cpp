#include "ui/game/window1.h"

#include "core/finders.h"
#include "core/module1.h"
#include "core/placement.h"
#include "core/preferences.h"
#include "core/puzzle.h"
#include "core/user_word_list.h"
#include "core/word_check.h"
#include "ui/desktop/background_work.h"
#include "ui/desktop/desktop.h"
#include "ui/game/menu_bar1.h"
#include "ui/kit/announce.h"
#include "ui/kit/controls.h"
#include "ui/kit/default_button.h"
#include "ui/kit/design_fonts.h"
#include "ui/kit/light_palette.h"
#include "ui/kit/word_list_model.h"
#include "ui/kit/word_list_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kContentWidth = 555;
constexpr int kContentHeight = 300;
const QColor kWhite(255, 255, 255);
const QColor kLightBlue(179, 244, 255);

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace

Window1 *Window1::instance(wordstore::UserWordList &wordList)
{
    return shared([&wordList] { return new Window1(wordList); },
                  [](Window1 *window) { window->Event_Open(); });
}

Window1::Window1(wordstore::UserWordList &wordList) : m_wordList(wordList)
{
    setObjectName(QStringLiteral("Window1"));
    setAttribute(Qt::WA_DeleteOnClose);
    useLightPalette(this);
    m_defaultRole = new DefaultButtonRole(this);
    Layout();
    CreateControls();
    AddMenuHandlers();
    setUpDefinitions();
}

void Window1::Layout()
{
    setMenuBar(createMenuBar1(this));
    setWindowTitle(tr("Tilewise Aid"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kContentWidth, kContentHeight);
    setCentralWidget(content);
    // The window takes exactly the menu bar plus the content area and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window1::CreateControls()
{
    QWidget *content = centralWidget();
    const QFont bold = systemFont(0, true);

    SelectedLetter = new QComboBox(content);
    SelectedLetter->setObjectName(QStringLiteral("SelectedLetter"));
    SelectedLetter->setGeometry(171, 39, 38, 22);
    SelectedLetter->setFont(helveticaNeue(0, true));
    // Editable like a combo box, but without completion and without adding typed texts.
    SelectedLetter->setEditable(true);
    SelectedLetter->setCompleter(nullptr);
    SelectedLetter->setInsertPolicy(QComboBox::NoInsert);
    for (char c = 'A'; c <= 'Z'; ++c)
        SelectedLetter->addItem(QString(QLatin1Char(c)));
    SelectedLetter->setCurrentIndex(0);
    connect(SelectedLetter, &QComboBox::currentIndexChanged, this, &Window1::SelectedLetter_Change);
    // Return on a typed letter chooses its item, as newer Qt versions do by themselves, and
    // does nothing else: the box keeps the key, so that it presses no default button too.
    connect(SelectedLetter->lineEdit(), &QLineEdit::returnPressed, this,
            &Window1::chooseTypedLetter);
    SelectedLetter->installEventFilter(this);

    Label1 = makeLabel(content, "Label1", tr("Letter"), {171, 15, 44, 20}, bold);
    Label2 = makeLabel(content, "Label2", tr("Words that start with:"), {14, 26, 151, 20}, bold);
    // Both captions tell what the letter box chooses; a screen reader lists them as its labels.
    Label1->setBuddy(SelectedLetter);
    Label2->setBuddy(SelectedLetter);

    ScrambledWord =
        makeField(content, "ScrambledWord", {16, 101, 193, 30}, helveticaNeue(16, true));
    ScrambledWord->setReadOnly(true);
    setBackground(ScrambledWord, kWhite);
    connect(ScrambledWord, &QLineEdit::textChanged, this, &Window1::ScrambledWord_TextChange);

    Label3 = makeLabel(content, "Label3", tr("Scrambled Letters"), {16, 79, 193, 20}, bold,
                       Qt::AlignHCenter | Qt::AlignVCenter);
    Label3->setBuddy(ScrambledWord); // "Scrambled Letters" or "My Tiles", whichever is shown

    MyWord = makeField(content, "MyWord", {16, 167, 193, 30}, helveticaNeue(16, true));
    setBackground(MyWord, kWhite);
    connect(MyWord, &QLineEdit::textChanged, this, &Window1::MyWord_TextChange);

    Label4 = makeLabel(content, "Label4", tr("Your Word"), {16, 145, 193, 20}, bold,
                       Qt::AlignHCenter | Qt::AlignVCenter);
    Label4->setBuddy(MyWord);

    MyEnter = makeButton(content, "MyEnter", tr("Enter"), {129, 209, 80, 22}, bold);
    MyClear = makeButton(content, "MyClear", tr("Clear"), {16, 209, 80, 22}, bold);

    Response = makeLabel(content, "Response", QString(), {16, 249, 193, 31},
                         helveticaNeue(18, true), Qt::AlignHCenter | Qt::AlignVCenter);

    Line1 = makeVerticalRule(content, "Line1", 225, 20, 280);

    m_lb1Model = new WordListModel(this);
    LB1 = makeWordListView(content, "LB1", {242, 50, 138, 178}, m_lb1Model, tr("Results"));
    LB1->setFont(systemFont(0, false));
    LB1->installEventFilter(this);

    MyNew = makeButton(content, "MyNew", tr("New"), {73, 52, 80, 22}, bold);

    // Below the content area, so never seen: it holds the focus when no visible control should.
    // Tab passes it by (a player must not lose the focus to something unseen), but the program
    // can still give it the focus.
    Dummy = new QComboBox(content);
    Dummy->setObjectName(QStringLiteral("Dummy"));
    Dummy->setGeometry(-1, 331, 33, 20);
    Dummy->setFocusPolicy(Qt::NoFocus);
    nameFocusHolder();

    Notice = makeLabel(content, "Notice", QString(), {242, 249, 138, 31}, systemFont(18, true),
                       Qt::AlignHCenter | Qt::AlignVCenter);

    Hint = makeLabel(content, "Hint", QString(), {16, 129, 193, 20}, bold,
                     Qt::AlignHCenter | Qt::AlignVCenter);
    setTextColour(Hint, Qt::red);
    Hint->setVisible(false);

    MyHint1 = makeButton(content, "MyHint1", tr("Hint 1"), {242, 15, 65, 22}, bold);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1_Action();
        describeFromLabels();
    });

    MyHint2 = makeButton(content, "MyHint2", tr("Hint 2"), {315, 15, 65, 22}, bold);

    Line2 = makeVerticalRule(content, "Line2", 396, 20, 280);

    MyLetters = makeButton(content, "MyLetters", tr("Use My Tiles"), {413, 20, 122, 20}, bold);

    My2LetterWords =
        makeButton(content, "My2LetterWords", tr("2 Letter Words"), {413, 60, 122, 22}, bold);
    My3LetterWords =
        makeButton(content, "My3LetterWords", tr("3 Letter Words"), {413, 100, 122, 22}, bold);
    My4LetterWords =
        makeButton(content, "My4LetterWords", tr("4 Letter Words"), {413, 140, 122, 22}, bold);
    My5LetterWords =
        makeButton(content, "My5LetterWords", tr("5 Letter Words"), {413, 180, 122, 22}, bold);
    My6LetterWords =
        makeButton(content, "My6LetterWords", tr("6 Letter Words"), {413, 220, 122, 22}, bold);
    My7LetterWords1 =
        makeButton(content, "My7LetterWords1", tr("7 Letter Words"), {413, 260, 122, 22}, bold);

    for (QLineEdit *field : {ScrambledWord, MyWord})
        field->setAlignment(Qt::AlignCenter);
    for (QPushButton *button : {MyEnter, MyClear, MyHint1, MyHint2})
        button->setEnabled(false); // until there is something to enter, clear or hint at
    for (QLabel *label : {Label1, Label2, Label3, Label4, Response, Notice, Hint})
        label->setFocusPolicy(Qt::NoFocus);
    // After these the focus stays where it was, also when they are clicked: a player who peeks
    // with Hint 1 or enters a word types on in the same field. Tab still reaches them.
    for (QPushButton *button : {MyEnter, MyClear, MyHint1})
        button->setFocusPolicy(Qt::TabFocus);
    connectPresses();
    setTabOrderChain();
}

void Window1::connectPresses()
{
    // Each press names the labels it sets, so that a verdict or count that comes out the same as
    // before is still announced; the hint word is announced whenever Hint 1 shows it.
    const auto none = [] { return QList<QLabel *>(); };
    const auto notice = [this] { return QList<QLabel *>{Notice}; };
    const auto verdictOrCount = [this] {
        return QList<QLabel *>{Module1::MyLettersFlag ? Notice : Response};
    };
    const auto hint = [this] { return QList<QLabel *>{Hint}; };
    const struct
    {
        QPushButton *button;
        void (Window1::*handler)();
        std::function<QList<QLabel *>()> labelsSet;
    } presses[] = {
        {MyEnter, &Window1::MyEnter_Action, verdictOrCount},
        {MyClear, &Window1::MyClear_Action, none},
        {MyNew, &Window1::MyNew_Action, none},
        {MyHint1, &Window1::MyHint1_Action, hint},
        {MyHint2, &Window1::MyHint2_Action, notice},
        {MyLetters, &Window1::MyLetters_Action, notice},
        {My2LetterWords, &Window1::My2LetterWords_Action, notice},
        {My3LetterWords, &Window1::My3LetterWords_Action, notice},
        {My4LetterWords, &Window1::My4LetterWords_Action, notice},
        {My5LetterWords, &Window1::My5LetterWords_Action, notice},
        {My6LetterWords, &Window1::My6LetterWords_Action, notice},
        {My7LetterWords1, &Window1::My7LetterWords1_Action, notice},
    };
    for (const auto &press : presses) {
        const auto handler = press.handler;
        announce::connectPress(
            press.button, this,
            [this, handler] {
                (this->*handler)();
                describeFromLabels();
            },
            press.labelsSet);
    }
}

void Window1::describeFromLabels()
{
    // A screen reader speaks a change of the focused control's description, and reads the
    // description when a control takes the focus. So the word field, where the player types,
    // carries the verdict (or the hint word while it shows), and the results table the count.
    MyWord->setAccessibleDescription(Hint->isVisible() ? Hint->text() : Response->text());
    LB1->setAccessibleDescription(Notice->text());
}

void Window1::setTabOrderChain()
{
    const QList<QWidget *> order{SelectedLetter, ScrambledWord,  MyWord,
                                 MyEnter,        MyClear,        LB1,
                                 MyNew,          Dummy,          MyHint1,
                                 MyHint2,        MyLetters,      My2LetterWords,
                                 My3LetterWords, My4LetterWords, My5LetterWords,
                                 My6LetterWords, My7LetterWords1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// --- Small operations on the controls -------------------------------------------------------

QStringList Window1::LB1Rows() const
{
    return m_lb1Model->rows().toStringList();
}

QPushButton *Window1::defaultButton() const
{
    return m_defaultRole->current();
}

void Window1::setLB1Rows(const wordstore::WordSelection &rows)
{
    m_found.reset();
    m_lb1Model->setRows(rows); // one reset, however many rows
}

void Window1::selectFirstLB1Row()
{
    if (m_lb1Model->rowCount() > 0)
        LB1->setCurrentIndex(m_lb1Model->index(0));
}

void Window1::setLabel3(const QString &text)
{
    const bool changed = Label3->text() != text;
    Label3->setText(text);
    // The field is named by this caption: a screen reader must learn its new name too.
    if (changed)
        announce::nameChanged(ScrambledWord);
}

void Window1::setDefault(QPushButton *button, bool on)
{
    m_defaultRole->setDefault(button, on);
}

void Window1::disableEnterAndClear()
{
    // As the typing rule on an empty field: Clear may stay the default, but disabled it takes
    // no Return.
    setDefault(MyEnter, false);
    MyEnter->setEnabled(false);
    MyClear->setEnabled(false);
}

void Window1::setBackground(QLineEdit *field, const QColor &colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

void Window1::setMyDictionary(const wordstore::WordStore &words)
{
    MyDictionary = words;
}

// --- New puzzle ------------------------------------------------------------------------------

void Window1::SelectedLetter_Change()
{
    nameFocusHolder();
    Dummy->setFocus();
}

void Window1::nameFocusHolder()
{
    // A screen reader reads the control that takes the focus. The unseen holder has nothing of
    // its own to show, so it says what a sighted player sees there: the letter just chosen.
    Dummy->setAccessibleName(Label2->text() + QLatin1Char(' ') + SelectedLetter->currentText());
}

void Window1::MyNew_Action()
{
    MyWord->setReadOnly(false);
    setLabel3(tr("Scrambled Letters"));
    Module1::MyLettersFlag = false;
    LoadLB2();
}

void Window1::LoadLB2()
{
    const QString letter = SelectedLetter->currentText();
    setLB1Rows({});
    LB2 = finders::candidateFilter(MyDictionary, letter);

    // Without a candidate of two or more letters there is no puzzle: everything is reset as
    // for a new one, with no letters to play and no hints to give.
    const std::optional<QString> drawn = puzzle::drawWord(LB2, Module1::generator());
    Module1::RandomWord = drawn.value_or(QString());
    Hint->setText(Module1::RandomWord);
    Module1::Word = puzzle::letterList(Module1::RandomWord);
    puzzle::scramble(Module1::Word, Module1::generator());

    ScrambledWord->setText(Module1::Word.join(QString()));
    ScrambledWord->setReadOnly(true);
    setBackground(ScrambledWord, kWhite);
    Notice->clear();
    MyWord->clear();
    // Emptying an already empty field runs no text-change rule, so the rule's result is set here.
    disableEnterAndClear();
    Response->clear();
    MyHint1->setEnabled(drawn.has_value());
    MyHint2->setEnabled(drawn.has_value());
    setDefault(MyHint2, false);
    MyWord->setFocus();
}

// --- Word entry and tile search --------------------------------------------------------------

void Window1::MyWord_TextChange()
{
    if (Module1::MyLettersFlag)
        return;
    const bool enough = finders::characterCount(MyWord->text()) >= 2;
    if (!enough)
        setDefault(MyEnter, false);
    MyEnter->setEnabled(enough);
    if (enough)
        setDefault(MyEnter, true);
    MyClear->setEnabled(false);
}

void Window1::ScrambledWord_TextChange()
{
    if (!Module1::MyLettersFlag)
        return;
    const bool enough = finders::characterCount(ScrambledWord->text()) >= 2;
    if (!enough)
        setDefault(MyEnter, false);
    MyEnter->setEnabled(enough);
    if (enough)
        setDefault(MyEnter, true);
}

void Window1::MyEnter_Action()
{
    if (!Module1::MyLettersFlag) {
        const wordcheck::Result result =
            wordcheck::checkWord(MyWord->text(), ScrambledWord->text(), LB2, m_lb1Model->rows());
        Response->setText(wordcheck::verdictText(result.verdict, SelectedLetter->currentText()));
        if (result.verdict == wordcheck::Verdict::Good) {
            m_found.reset(); // the table now holds an entered word, in the order entered
            m_lb1Model->appendRow(LB2, result.foundRow);
            if (prefModule::SoundFlag)
                desktop().playLaser();
            Notice->setText(finders::countText(m_lb1Model->rowCount()));
        }
        setDefault(MyEnter, false);
        MyEnter->setEnabled(false);
        MyClear->setEnabled(true);
        setDefault(MyClear, true);
        return;
    }

    showFound(finders::tileSearch(MyDictionary, ScrambledWord->text()));
    Notice->setText(finders::countText(m_lb1Model->rowCount()));
    selectFirstLB1Row();
    setDefault(MyEnter, false);
    MyEnter->setEnabled(false);
    setDefault(MyClear, true);
    MyClear->setEnabled(true);
    MyWord->clear();
    Response->clear();
    LB1->setFocus();
}

void Window1::MyClear_Action()
{
    if (!Module1::MyLettersFlag) {
        MyWord->clear();
        Response->clear();
        disableEnterAndClear();
        MyWord->setFocus();
        return;
    }
    ScrambledWord->clear();
    setBackground(ScrambledWord, kWhite);
    ScrambledWord->setReadOnly(true);
    disableEnterAndClear();
    setLabel3(tr("Scrambled Letters"));
    setLB1Rows({});
}

void Window1::MyLetters_Action()
{
    ScrambledWord->setReadOnly(false);
    setBackground(ScrambledWord, kLightBlue);
    setLabel3(tr("My Tiles"));
    ScrambledWord->clear();
    MyWord->clear();
    MyWord->setReadOnly(true);
    Notice->setText(finders::countText(0));
    setDefault(MyEnter, false);
    MyEnter->setEnabled(false);
    MyHint2->setEnabled(false);
    setDefault(MyHint2, false);
    MyHint1->setEnabled(false);
    MyClear->setEnabled(false);
    Module1::MyLettersFlag = true;
    setLB1Rows({});
    ScrambledWord->setFocus();
}

// --- Hints -----------------------------------------------------------------------------------

void Window1::MyHint1_Action()
{
    Hint->setVisible(true);
    Timer1->start(); // single shot; a second press starts the second afresh
}

void Window1::Timer1_Action()
{
    Hint->setVisible(false);
}

void Window1::MyHint2_Action()
{
    showFound(finders::tileSearch(MyDictionary, ScrambledWord->text()));
    Notice->setText(finders::countText(m_lb1Model->rowCount()));
    setDefault(MyClear, false);
    MyClear->setEnabled(false);
    setDefault(MyEnter, false);
    MyEnter->setEnabled(false);
    MyWord->clear();
    Response->clear();
    selectFirstLB1Row();
    LB1->setFocus();
}

// --- Words by length -------------------------------------------------------------------------

void Window1::showWordsOfLength(int n)
{
    startListing();
    showFound(finders::wordsOfLength(MyDictionary, n));
    Notice->setText(finders::lengthCountText(m_lb1Model->rowCount()));
    selectFirstLB1Row();
    LB1->setFocus();
}

void Window1::startListing()
{
    setLB1Rows({});
    ScrambledWord->clear();
    MyWord->clear();
    for (QPushButton *button : {MyClear, MyEnter, MyHint1, MyHint2}) {
        setDefault(button, false);
        button->setEnabled(false);
    }
    setLabel3(tr("Scrambled Letters"));
    setBackground(ScrambledWord, kWhite);
}

// --- Results table keys ----------------------------------------------------------------------

bool Window1::LB1_KeyDown(const QString &key)
{
    const std::optional<int> row = finders::firstRowByKey(m_lb1Model->rows(), key);
    if (!row)
        return false;
    LB1->scrollTo(m_lb1Model->index(*row), QAbstractItemView::PositionAtTop);
    return true;
}

void Window1::chooseTypedLetter()
{
    const int index = SelectedLetter->findText(SelectedLetter->currentText(), Qt::MatchFixedString);
    if (index >= 0)
        SelectedLetter->setCurrentIndex(index);
}

bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SelectedLetter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseTypedLetter();
            return true;
        }
    }
    // A typed character goes to LB1_KeyDown first; a consumed key must not reach the list's own
    // type-ahead search, which would move the selection. A letter held with Ctrl, Alt or Meta is
    // a command (Ctrl+C, Ctrl+D), not typing, even where the platform gives it the letter's text.
    if (watched == LB1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        const bool command =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && !text.isEmpty() && text.at(0).isPrint() && LB1_KeyDown(text))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Open and close --------------------------------------------------------------------------

void Window1::Event_Open()
{
    prefModule::loadPrefs();

    layout()->activate(); // the fixed size (menu bar plus content area) is known from here
    // The bottom-edge rule keeps the whole window on screen: the menu bar is part of this window,
    // so its real height counts, not the content area's alone.
    const int top = placement::mainWindowTop(desktop().availableScreenHeight(), heightBelowTop(),
                                             prefModule::Window1Top);
    setGeometry(QRect(QPoint(placement::windowSystemCoordinate(prefModule::Window1Left),
                             placement::windowSystemCoordinate(top)),
                      size()));
    m_placedBeforeFrame = true;

    if (prefModule::SoundFlag)
        _SoundOn_Action();
    else
        _SoundOff_Action();
    loadBoardOptions();

    loadWordStore();
    Dummy->setFocus();
}

int Window1::heightBelowTop() const
{
    // The menu bar and the content area, plus the frame's lower border once the window system
    // has told it (the title bar lies above the top).
    const int lowerBorder = frameGeometry().bottom() - geometry().bottom();
    return height() + std::max(lowerBorder, 0);
}

void Window1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_placedBeforeFrame) {
        m_placedBeforeFrame = false;
        // The frame's lower border is known once the window system has framed the window.
        QTimer::singleShot(0, this, &Window1::keepBottomOnScreen);
    }
}

void Window1::keepBottomOnScreen()
{
    const int top = placement::windowSystemCoordinate(placement::mainWindowTop(
        desktop().availableScreenHeight(), heightBelowTop(), prefModule::Window1Top));
    if (top < geometry().top())
        setGeometry(QRect(QPoint(geometry().left(), top), size()));
}

void Window1::loadWordStore()
{
    // The game plays with the user's list as Word Maintenance hands it over: loaded now (the
    // default set on a first run, which creates the file), then each time that window closes
    // or an import changes the list.
    connect(&m_wordList, &wordstore::UserWordList::published, this, &Window1::setMyDictionary,
            Qt::UniqueConnection);
    m_wordList.load();
    m_wordList.publish();
}

void Window1::closeEvent(QCloseEvent *event)
{
    // A quit during long work (a termination signal while an import reads its files) stops the
    // work first, as its Cancel does: the window closes once the work's callers are done with it.
    if (longWorkRunning()) {
        event->ignore();
        stopLongWork([window = QPointer<Window1>(this)] {
            if (window)
                window->close();
        });
        return;
    }
    if (!m_closing) {
        m_closing = true;
        Event_Close();
    }
    release();
    event->accept();
}

void Window1::Event_Close()
{
    prefModule::savePrefs(geometry().top(), geometry().left());
    desktop().quit(0);
}

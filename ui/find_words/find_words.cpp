/*
 * Builds the fixed-size Find Words window and reads its four fields into a board::Query. Typing in
 * Pattern or My Tiles turns Find on or off. Pressing Find runs Find_Action, which calls request()
 * to parse the pattern and the length bounds. It then either shows the fault and moves the cursor
 * to it, or clears the fault and emits findRequested. Escape closes the window, which is deleted
 * on close.
 */
#include "ui/find_words/find_words.h"

#include "core/word_pattern.h"
#include "ui/kit/announce.h"
#include "ui/kit/controls.h"
#include "ui/kit/default_button.h"
#include "ui/kit/design_fonts.h"
#include "ui/kit/light_palette.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 196;

// An empty bound is none.
std::optional<qsizetype> bound(const QLineEdit *field)
{
    bool ok = false;
    // Empty text fails to parse, so it gives nullopt. The validator lets in only up to six digits,
    // so any other text parses: "12" gives 12.
    const qsizetype value = field->text().toLongLong(&ok);
    return ok ? std::optional<qsizetype>(value) : std::nullopt;
}

} // namespace

FindWords *FindWords::instance(QWidget *mainWindow)
{
    return shared([mainWindow] { return new FindWords(mainWindow); });
}

FindWords::FindWords(QWidget *mainWindow)
    : SingleWindow(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FindWords"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // only the main window ends the program
    setWindowTitle(tr("Find Words"));
    setAccessibleName(windowTitle());
    useLightPalette(this);
    setFixedSize(kWidth, kHeight);
    createControls();
    // Without a main window, the window system chooses where the window goes.
    if (mainWindow)
        placeBeside(mainWindow);
}

void FindWords::createControls()
{
    const QFont bold = boldSystemFont();
    const QFont plain = systemFont();
    // Each caption names its field to a screen reader, and its underlined letter with Alt
    // reaches the field from the keyboard.
    PatternLabel = makeLabel(this, "PatternLabel", tr("&Pattern"), {14, 16, 92, 20}, bold);
    Pattern = makeField(this, "Pattern", {110, 13, 196, 26}, plain);
    Pattern->setPlaceholderText(tr("e.g. ?a?e* or [bc]at"));
    PatternLabel->setBuddy(Pattern);

    TilesLabel = makeLabel(this, "TilesLabel", tr("My &Tiles"), {14, 50, 92, 20}, bold);
    MyTiles = makeField(this, "MyTiles", {110, 47, 196, 26}, plain);
    MyTiles->setPlaceholderText(tr("? is a blank"));
    TilesLabel->setBuddy(MyTiles);

    MinLengthLabel = makeLabel(this, "MinLengthLabel", tr("&Min length"), {14, 84, 92, 20}, bold);
    MinLength = makeField(this, "MinLength", {110, 81, 44, 26}, plain);
    MinLengthLabel->setBuddy(MinLength);

    MaxLengthLabel = makeLabel(this, "MaxLengthLabel", tr("Ma&x length"), {164, 84, 94, 20}, bold);
    MaxLength = makeField(this, "MaxLength", {262, 81, 44, 26}, plain);
    MaxLengthLabel->setBuddy(MaxLength);

    // Empty means no bound; only digits go in.
    const QRegularExpression digits(QStringLiteral("\\d{0,6}"));
    // At most six digits, so a bound is at most 999999 and fits qsizetype with ease.
    for (QLineEdit *field : {MinLength, MaxLength})
        field->setValidator(new QRegularExpressionValidator(digits, field));

    Fault = makeLabel(this, "Fault", QString(), {14, 116, 292, 36}, plain,
                      Qt::AlignLeft | Qt::AlignTop);
    Fault->setWordWrap(true);

    Find = makeButton(this, "Find", tr("&Find"), {226, 160, 80, 24}, bold);
    m_defaultButton = new DefaultButtonRole(this);
    m_defaultButton->setDefault(Find, true);
    // A fault found again is announced again, though the line reads as before.
    announce::connectPress(
        Find, this, [this] { Find_Action(); }, [this] { return QList<QLabel *>{Fault}; });

    for (QLineEdit *field : {Pattern, MyTiles})
        connect(field, &QLineEdit::textChanged, this, &FindWords::Fields_TextChange);
    for (QLabel *label : {PatternLabel, TilesLabel, MinLengthLabel, MaxLengthLabel, Fault})
        label->setFocusPolicy(Qt::NoFocus);
    setTabOrder(Pattern, MyTiles);
    setTabOrder(MyTiles, MinLength);
    setTabOrder(MinLength, MaxLength);
    setTabOrder(MaxLength, Find);
    // Run once here so that Find starts disabled, since both fields are still empty.
    Fields_TextChange();
    Pattern->setFocus();
}

void FindWords::placeBeside(const QWidget *mainWindow)
{
    // Beside the main window, so that the table of words found stays in sight: to its right
    // where the screen has room, else to its left, else where the window system puts it.
    const QRect main = mainWindow->frameGeometry();
    const QRect screen = mainWindow->screen()->availableGeometry();
    const int gap = 8;
    // Example: main right edge at 900 and screen right at 1279. Then 900 + 8 + 320 = 1228 ≤ 1279,
    // so x = 908. With a right edge at 1000, 1328 does not fit and the left side is tried.
    if (main.right() + gap + kWidth <= screen.right())
        move(main.right() + gap, main.top());
    else if (main.left() - gap - kWidth >= screen.left())
        move(main.left() - gap - kWidth, main.top());
}

void FindWords::Fields_TextChange()
{
    // Length bounds alone never turn Find on; Pattern or My Tiles must hold text.
    Find->setEnabled(!Pattern->text().isEmpty() || !MyTiles->text().isEmpty());
}

FindWords::Request FindWords::request() const
{
    board::Query query;
    // An empty pattern is not parsed and query.pattern keeps its default, so only tiles and bounds
    // narrow the search.
    if (!Pattern->text().isEmpty()) {
        board::ParsedPattern parsed = board::parsePattern(Pattern->text());
        if (!parsed.ok())
            return {std::nullopt, parsed.faultText, parsed.faultAt};
        query.pattern = std::move(parsed.pattern);
    }
    query.tiles = MyTiles->text();
    query.minLength = bound(MinLength);
    query.maxLength = bound(MaxLength);
    // Checked only when both bounds are set. Min 5 with max 3 fails, while min 5 with max empty
    // passes. A faultAt of -1 means the fault is not in Pattern.
    if (query.minLength && query.maxLength && *query.minLength > *query.maxLength)
        return {std::nullopt, tr("Min length is more than Max length."), -1};
    return {std::move(query), QString(), -1};
}

void FindWords::Find_Action()
{
    // Find_Action is public and may be called while the button is off; a form with both text
    // fields empty is then never read.
    if (!Find->isEnabled())
        return;
    Request asked = request();
    if (!asked.query) {
        showFault(asked.fault, asked.faultAt);
        return;
    }
    // A good read clears any earlier fault line and the Pattern description before the query goes
    // out.
    showFault(QString(), -1);
    emit findRequested(*asked.query);
}

void FindWords::showFault(const QString &fault, qsizetype at)
{
    Fault->setText(fault);
    // Read with the field, so that a player who goes back to mend it hears what is wrong.
    Pattern->setAccessibleDescription(at >= 0 ? fault : QString());
    // Only a fault inside the pattern moves the focus, placing the cursor at its index; a bounds
    // fault leaves the focus where it was.
    if (at >= 0) {
        Pattern->setFocus();
        Pattern->setCursorPosition(int(at));
    }
}

void FindWords::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape closes; Escape with any modifier goes to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

/*
 * Marks misspelled words in a text area's document and puts spelling items at the top of its
 * context menu. The constructor hooks the text area's context-menu signal and key events. When a
 * checker exists, it also hooks a zero-interval single-shot timer that scrolling, layout updates
 * and viewport resizes restart. When that timer fires, checkView records the visible character
 * range and rehighlights each visible block whose stored CheckedSpans do not cover what now needs
 * checking. highlightBlock asks spansToCheck which parts of its block to scan, underlines the
 * flagged words there and stores those spans on the block. menuFor builds the menu for a cursor
 * position from a small window of text around it.
 */
#include "ui/spell_check_highlighter.h"

#include "core/spell_checker.h"
#include "core/spelling_words.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>

namespace {

// The menu belongs to the text area, which may go while the menu is open (the window closes).
void showMenu(std::unique_ptr<QMenu> menu, const QPoint &globalPos)
{
    // The QPointer follows the menu across exec(): if the menu is destroyed while it runs, the
    // pointer turns null and the delete below does nothing instead of deleting it twice.
    const QPointer<QMenu> open = menu.release();
    open->exec(globalPos);
    delete open.data();
}

// One format serves every mark: Qt's spell-check underline style, drawn in red.
QTextCharFormat misspelledFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

} // namespace

// What was checked of a paragraph, in its own character positions.
class SpellCheckHighlighter::CheckedSpans : public QTextBlockUserData
{
public:
    // Stored as the block's user data after each highlight pass; the block takes ownership and
    // drops the previous object when a new one is set.
    explicit CheckedSpans(QList<Span> spans) : m_spans(std::move(spans)) {}
    bool covers(Span part) const
    {
        // A part counts as checked only when a single stored span holds all of it, so adjoining
        // spans do not combine: {0,100} and {100,200} do not cover {50,150}, and that part is
        // checked again.
        return std::any_of(m_spans.cbegin(), m_spans.cend(), [part](const Span &span) {
            return span.from <= part.from && part.to <= span.to;
        });
    }

private:
    QList<Span> m_spans;
};

// The context menu and keyboard hooks are installed even without a checker, so the text area
// always gets its menu through menuFor; only the accepted words and the view tracking need a
// checker.
SpellCheckHighlighter::SpellCheckHighlighter(QTextEdit *edit, std::unique_ptr<SpellChecker> checker,
                                             const QStringList &accepted)
    : QSyntaxHighlighter(edit), m_edit(edit), m_checker(std::move(checker))
{
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edit, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        showMenu(contextMenu(pos), m_edit->viewport()->mapToGlobal(pos));
    });
    m_edit->installEventFilter(this); // the keyboard's ways to the menu
    if (!m_checker)
        return;
    // Accepted words go into the checker itself, so flagged() never reports them.
    for (const QString &word : accepted)
        m_checker->addWord(word);

    // Constructed on the text area, this highlighter checks its document: the whole text once,
    // then only the blocks that an edit changes, and long ones again as they come into view.
    m_viewCheck.setSingleShot(true);
    // A single-shot timer with zero interval merges a burst of scroll, layout and resize signals
    // into one checkView call once control returns to the event loop.
    m_viewCheck.setInterval(0);
    connect(&m_viewCheck, &QTimer::timeout, this, &SpellCheckHighlighter::checkView);
    const auto viewMayHaveChanged = [this] { m_viewCheck.start(); };
    connect(m_edit->verticalScrollBar(), &QScrollBar::valueChanged, this, viewMayHaveChanged);
    connect(m_edit->document()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            viewMayHaveChanged);
    // Viewport resizes arrive through the Resize branch of eventFilter and restart the same timer.
    m_edit->viewport()->installEventFilter(this);
}

SpellCheckHighlighter::~SpellCheckHighlighter() = default;

QStringList SpellCheckHighlighter::words(const QString &text)
{
    return spelling::words(text);
}

bool SpellCheckHighlighter::flagged(const QString &word) const
{
    // Without a checker no word is flagged.
    return m_checker && !m_checker->isCorrect(word);
}

void SpellCheckHighlighter::highlightBlock(const QString &text)
{
    if (!m_checker)
        return;
    // The count rises on every pass, even when nothing is flagged, so checkedBlockCount reports
    // how many block passes ran.
    ++m_checkedBlocks;
    static const QTextCharFormat format = misspelledFormat();
    // currentBlock().position() is the document position of the block's first character;
    // spansToCheck subtracts it to turn document positions into offsets within the block.
    const QList<Span> spans = spansToCheck(currentBlock().position(), int(text.size()));
    for (const Span &span : spans) {
        for (const spelling::WordSpan &word : spelling::wordsIn(text, span.from, span.to)) {
            if (flagged(text.sliced(word.start, word.length)))
                setFormat(int(word.start), int(word.length), format);
        }
    }
    // Each pass starts the block without formats, so marks outside these spans disappear. The
    // spans are stored even when the list is empty, and checkView compares against them later.
    setCurrentBlockUserData(new CheckedSpans(spans));
}

// Returns the block-relative spans to scan: the visible range and the range around the insertion
// point, each widened by kMargin and clipped to the block. Example with kMargin 2000: a block at
// 50000 of length 30000, view 51000 to 52000 and cursor at 70000 give view {0,4000} and typing
// {18000,22000}. These ranges do not touch, so two spans result.
QList<SpellCheckHighlighter::Span> SpellCheckHighlighter::spansToCheck(int blockPosition,
                                                                       int length) const
{
    const auto inBlock = [blockPosition, length](int from, int to) {
        return Span{std::clamp(from - blockPosition, 0, length),
                    std::clamp(to - blockPosition, 0, length)};
    };
    const int cursor = m_edit->textCursor().position();
    Span view = inBlock(m_visibleFrom - kMargin, m_visibleTo + kMargin);
    Span typing = inBlock(cursor - kMargin, cursor + kMargin);
    // After the swap the span that starts first is named view, so a single overlap test decides
    // whether to merge.
    if (typing.from < view.from)
        std::swap(typing, view);
    QList<Span> spans;
    if (typing.from <= view.to) // one stretch
        spans << Span{view.from, std::max(view.to, typing.to)};
    else
        spans << view << typing;
    // A range lying wholly outside the block clamps to an empty span, such as {0,0} before the
    // block, and is dropped here.
    spans.removeIf([](const Span &span) { return span.from >= span.to; });
    // The whole block is returned only when some range reaches it, so a short paragraph that is
    // off screen and away from the insertion point stays unchecked.
    if (length <= kWholeParagraph && !spans.isEmpty())
        return {{0, length}};
    return spans;
}

void SpellCheckHighlighter::checkView()
{
    QTextDocument *checked = document();
    // Positions are read from m_edit's document, so nothing is done when the highlighter is
    // detached or the text area shows another document.
    if (!checked || checked != m_edit->document())
        return;
    const QRect view = m_edit->viewport()->rect();
    // The cursor positions at the viewport's top-left and bottom-right corners bound the visible
    // characters.
    int from = m_edit->cursorForPosition(view.topLeft()).position();
    int to = m_edit->cursorForPosition(view.bottomRight()).position();
    if (from > to) // right-to-left lines
        std::swap(from, to);
    m_visibleFrom = from;
    m_visibleTo = to;
    // Half the margin is left before a long paragraph is checked again: scrolling a little does
    // not cost its layout, and a line that reads right to left is on screen in full.
    for (QTextBlock block = checked->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // length() counts the block's closing separator, so subtracting one gives its characters;
        // an empty block has nothing to check.
        const int length = block.length() - 1;
        if (length == 0)
            continue;
        // Example with kMargin 2000: a block at 100000 of length 50000, with view 110000 to
        // 112000, needs {9000,13000}. Its last pass stored {8000,14000}, so the view can move 1000
        // characters before the block is checked again.
        const Span needed = length <= kWholeParagraph
                                ? Span{0, length}
                                : Span{std::max(0, from - block.position() - kMargin / 2),
                                       std::min(length, to - block.position() + kMargin / 2)};
        const auto *done = dynamic_cast<const CheckedSpans *>(block.userData());
        // rehighlightBlock reruns highlightBlock on this block, which reads the new m_visibleFrom
        // and m_visibleTo and stores fresh spans; a block with no user data has never been
        // checked.
        if (!done || !done->covers(needed))
            rehighlightBlock(block);
    }
}

bool SpellCheckHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    // Key events are taken from the text area itself; the other watched object is its viewport,
    // whose resizes restart the view check.
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only Shift+F10 with no other modifier opens the menu; returning true keeps the text
            // area from also handling the key.
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
                openMenuAtCursor();
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu &&
                   static_cast<QContextMenuEvent *>(event)->reason() ==
                       QContextMenuEvent::Keyboard) {
            // Only context-menu events raised from the keyboard are taken; mouse ones reach
            // customContextMenuRequested.
            openMenuAtCursor(); // the Menu key
            return true;
        }
    } else if (event->type() == QEvent::Resize) {
        m_viewCheck.start();
    }
    return QSyntaxHighlighter::eventFilter(watched, event);
}

void SpellCheckHighlighter::openMenuAtCursor()
{
    const QRect view = m_edit->viewport()->rect();
    const QPoint caret = m_edit->cursorRect().center();
    // The caret's point is clamped into the viewport, so a caret scrolled out of view still opens
    // the menu on screen, at the nearest edge.
    const QPoint at(std::clamp(caret.x(), view.left(), view.right()),
                    std::clamp(caret.y(), view.top(), view.bottom()));
    const QPoint global = m_edit->viewport()->mapToGlobal(at);
    showMenu(menuFor(m_edit->textCursor(), global), global);
}

std::unique_ptr<QMenu> SpellCheckHighlighter::contextMenu(const QPoint &pos)
{
    // The cursor at the clicked point, not the insertion point, picks the word.
    return menuFor(m_edit->cursorForPosition(pos), m_edit->viewport()->mapToGlobal(pos));
}

std::unique_ptr<QMenu> SpellCheckHighlighter::contextMenuAtCursor()
{
    return menuFor(m_edit->textCursor(),
                   m_edit->viewport()->mapToGlobal(m_edit->cursorRect().center()));
}

std::unique_ptr<QMenu> SpellCheckHighlighter::menuFor(const QTextCursor &at,
                                                      const QPoint &globalPos)
{
    // The menu starts as the text area's standard one; spelling items go above its first action.
    std::unique_ptr<QMenu> menu(m_edit->createStandardContextMenu(globalPos));
    if (!m_checker)
        return menu;

    // The misspelled word at the position, if any, read from the few characters around it: the
    // paragraph may be very long.
    const QTextBlock block = at.block();
    const int offset = at.positionInBlock();
    // The text read reaches kLongestWord plus two characters each side of the offset, clipped to
    // the block. For an offset of 5, from is 0.
    const int reach = int(spelling::kLongestWord) + 2;
    const int from = std::max(0, offset - reach);
    QTextCursor around(block);
    around.setPosition(block.position() + from);
    // block.length() - 1 leaves out the block separator, so the selection ends at the last
    // character.
    around.setPosition(block.position() + std::min(block.length() - 1, offset + reach),
                       QTextCursor::KeepAnchor);
    const QString nearby = around.selectedText();
    // Subtracting from makes the offset relative to the copied text.
    const spelling::WordSpan hit = spelling::wordAt(nearby, offset - from);
    if (hit.isNull())
        return menu;
    const QString word = nearby.sliced(hit.start, hit.length);
    if (!flagged(word))
        return menu;

    // Back to document positions: the block's start, plus where the copied window starts, plus the
    // word's offset in it.
    const int start = block.position() + from + int(hit.start);
    const int end = start + int(hit.length);
    // value(0) gives nullptr for an empty menu, and insertActions and insertSeparator then append
    // at the end.
    QAction *first = menu->actions().value(0);
    QList<QAction *> items;
    const QStringList suggestions = m_checker->suggestions(word);
    for (const QString &suggestion : suggestions) {
        auto *replace = new QAction(suggestion, menu.get());
        connect(replace, &QAction::triggered, this, [this, start, end, suggestion] {
            QTextCursor cursor(m_edit->document());
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.insertText(suggestion); // one step that Undo takes back
        });
        items << replace;
    }
    // When there are no suggestions, a disabled item says so, so the spelling section is never
    // just "Add to Dictionary".
    if (suggestions.isEmpty()) {
        auto *none = new QAction(tr("No Guesses Found"), menu.get());
        none->setEnabled(false);
        items << none;
    }
    auto *add = new QAction(tr("Add to Dictionary"), menu.get());
    // The whole document is rehighlighted, so every other occurrence of the word loses its mark
    // too.
    connect(add, &QAction::triggered, this, [this, word] {
        m_checker->addWord(word);
        rehighlight();
    });
    items << add;
    menu->insertActions(first, items);
    menu->insertSeparator(first);
    return menu;
}

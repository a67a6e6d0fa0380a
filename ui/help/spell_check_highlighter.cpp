#include "ui/help/spell_check_highlighter.h"

#include "core/spell_checker.h"
#include "core/spelling_words.h"
#include "ui/help/spelling_marks.h"
#include "ui/kit/context_menu.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

// The document positions of the laid-out line that holds a cursor.
std::pair<int, int> lineAround(const QTextCursor &cursor)
{
    const QTextBlock block = cursor.block();
    const QTextLine line = block.layout()->lineForTextPosition(cursor.positionInBlock());
    if (!line.isValid())
        return {cursor.position(), cursor.position()};
    const int start = block.position() + line.textStart();
    return {start, start + line.textLength()};
}

} // namespace

SpellCheckHighlighter::SpellCheckHighlighter(QTextEdit *edit, std::unique_ptr<SpellChecker> checker,
                                             const QStringList &accepted)
    : QObject(edit), m_edit(edit), m_checker(std::move(checker)), m_marks(new SpellingMarks(edit))
{
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edit, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        execContextMenu(contextMenu(pos), m_edit->viewport()->mapToGlobal(pos));
    });
    m_edit->installEventFilter(this); // the keyboard's ways to the menu
    if (!m_checker)
        return;
    for (const QString &word : accepted)
        m_checker->addWord(word);

    m_viewChanged.setSingleShot(true);
    m_viewChanged.setInterval(0);
    connect(&m_viewChanged, &QTimer::timeout, this, &SpellCheckHighlighter::markView);
    const auto viewMayHaveChanged = [this] { m_viewChanged.start(); };
    connect(m_edit->verticalScrollBar(), &QScrollBar::valueChanged, this, viewMayHaveChanged);
    connect(m_edit->horizontalScrollBar(), &QScrollBar::valueChanged, this, viewMayHaveChanged);
    // A long document is laid out in steps after an edit; each step may bring lines on screen.
    QAbstractTextDocumentLayout *layout = m_edit->document()->documentLayout();
    connect(layout, &QAbstractTextDocumentLayout::update, this, viewMayHaveChanged);
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, viewMayHaveChanged);
    m_edit->viewport()->installEventFilter(this); // shown, resized
}

SpellCheckHighlighter::~SpellCheckHighlighter() = default;

QStringList SpellCheckHighlighter::words(const QString &text)
{
    return spelling::words(text);
}

const QList<QTextCursor> &SpellCheckHighlighter::marks() const
{
    return m_marks->marks();
}

void SpellCheckHighlighter::setChecking(bool on)
{
    m_on = on;
    markView();
}

bool SpellCheckHighlighter::flagged(const QString &word) const
{
    return isChecking() && !m_checker->isCorrect(word);
}

void SpellCheckHighlighter::markView()
{
    QList<QTextCursor> marks;
    if (isChecking() && m_edit->isVisible()) {
        // Whole lines from the first on screen to the last: a line that reads from right to
        // left has its first characters at the right.
        const QRect view = m_edit->viewport()->rect();
        const auto [firstFrom, firstTo] = lineAround(m_edit->cursorForPosition(view.topLeft()));
        const auto [lastFrom, lastTo] = lineAround(m_edit->cursorForPosition(view.bottomRight()));
        // While Qt lays a long document out in steps, a point above its first line may hit
        // the end of what is laid out so far; the step that ends the layout calls again.
        if (firstFrom > lastTo)
            return;
        const int from = std::min(firstFrom, lastFrom);
        const int to = std::max(firstTo, lastTo);
        QTextDocument *document = m_edit->document();
        for (QTextBlock block = document->findBlock(from);
             block.isValid() && block.position() <= to; block = block.next())
            markWords(block, from, to, marks);
    }
    m_marks->setMarks(std::move(marks));
}

void SpellCheckHighlighter::markWords(const QTextBlock &block, int from, int to,
                                      QList<QTextCursor> &marks) const
{
    const int blockEnd = block.position() + block.length() - 1;
    from = std::max(from, block.position());
    to = std::min(to, blockEnd);
    if (from >= to)
        return;
    // A little more than the lines, so that a word cut by their ends comes whole and a run of
    // letters too long to be a word is seen to be one.
    const int reach = int(spelling::kLongestWord) + 2;
    const int readFrom = std::max(block.position(), from - reach);
    QTextCursor read(block);
    read.setPosition(readFrom);
    read.setPosition(std::min(blockEnd, to + reach), QTextCursor::KeepAnchor);
    const QString text = read.selectedText();
    for (const spelling::WordSpan &word : spelling::wordsIn(text, from - readFrom, to - readFrom)) {
        if (!flagged(text.sliced(word.start, word.length)))
            continue;
        QTextCursor mark(block);
        mark.setPosition(readFrom + int(word.start));
        mark.setPosition(readFrom + int(word.end()), QTextCursor::KeepAnchor);
        marks << mark;
    }
}

bool SpellCheckHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
                openMenuAtCursor();
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu &&
                   static_cast<QContextMenuEvent *>(event)->reason() ==
                       QContextMenuEvent::Keyboard) {
            openMenuAtCursor(); // the Menu key
            return true;
        }
    } else if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        m_viewChanged.start();
    }
    return QObject::eventFilter(watched, event);
}

void SpellCheckHighlighter::openMenuAtCursor()
{
    const QRect view = m_edit->viewport()->rect();
    const QPoint caret = m_edit->cursorRect().center();
    const QPoint at(std::clamp(caret.x(), view.left(), view.right()),
                    std::clamp(caret.y(), view.top(), view.bottom()));
    const QPoint global = m_edit->viewport()->mapToGlobal(at);
    execContextMenu(menuFor(m_edit->textCursor(), global), global);
}

std::unique_ptr<QMenu> SpellCheckHighlighter::contextMenu(const QPoint &pos)
{
    return menuFor(m_edit->cursorForPosition(pos), m_edit->viewport()->mapToGlobal(pos));
}

std::unique_ptr<QMenu> SpellCheckHighlighter::menuFor(const QTextCursor &at,
                                                      const QPoint &globalPos)
{
    std::unique_ptr<QMenu> menu(m_edit->createStandardContextMenu(globalPos));
    if (!isChecking())
        return menu;

    // The misspelled word at the position, if any, read from the few characters around it: the
    // paragraph may be very long.
    const QTextBlock block = at.block();
    const int offset = at.positionInBlock();
    const int reach = int(spelling::kLongestWord) + 2;
    const int from = std::max(0, offset - reach);
    QTextCursor around(block);
    around.setPosition(block.position() + from);
    around.setPosition(block.position() + std::min(block.length() - 1, offset + reach),
                       QTextCursor::KeepAnchor);
    const QString nearby = around.selectedText();
    const spelling::WordSpan hit = spelling::wordAt(nearby, offset - from);
    if (hit.isNull())
        return menu;
    const QString word = nearby.sliced(hit.start, hit.length);
    if (!flagged(word))
        return menu;

    const int start = block.position() + from + int(hit.start);
    const int end = start + int(hit.length);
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
    if (suggestions.isEmpty()) {
        auto *none = new QAction(tr("No Guesses Found"), menu.get());
        none->setEnabled(false);
        items << none;
    }
    auto *add = new QAction(tr("Add to Dictionary"), menu.get());
    connect(add, &QAction::triggered, this, [this, word] {
        m_checker->addWord(word);
        markView();
    });
    items << add;
    menu->insertActions(first, items);
    menu->insertSeparator(first);
    return menu;
}

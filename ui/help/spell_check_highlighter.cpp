#include "ui/help/spell_check_highlighter.h"

#include "core/spell_checker.h"

#include <QMenu>
#include <QRegularExpression>
#include <QTextEdit>

namespace {

// A word: letters (and combining marks), with apostrophes only between letters ("don't").
const QRegularExpression &wordPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("[\\p{L}\\p{M}]+(?:['\\x{2019}][\\p{L}\\p{M}]+)*"));
    return pattern;
}

QTextCharFormat misspelledFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

} // namespace

SpellCheckHighlighter::SpellCheckHighlighter(QTextEdit *edit, std::unique_ptr<SpellChecker> checker,
                                             const QStringList &accepted)
    : QSyntaxHighlighter(edit), m_edit(edit), m_checker(std::move(checker))
{
    if (m_checker) {
        for (const QString &word : accepted)
            m_checker->addWord(word);
    }
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edit, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        std::unique_ptr<QMenu> menu = contextMenu(pos);
        menu->exec(m_edit->viewport()->mapToGlobal(pos));
    });
    // Constructed on the text area, this highlighter checks its document: the whole text once,
    // then only the blocks that an edit changes.
}

SpellCheckHighlighter::~SpellCheckHighlighter() = default;

QStringList SpellCheckHighlighter::words(const QString &text)
{
    QStringList result;
    for (auto it = wordPattern().globalMatch(text); it.hasNext();)
        result << it.next().captured();
    return result;
}

bool SpellCheckHighlighter::flagged(const QString &word) const
{
    return m_checker && !m_checker->isCorrect(word);
}

void SpellCheckHighlighter::highlightBlock(const QString &text)
{
    if (!m_checker)
        return;
    ++m_checkedBlocks;
    static const QTextCharFormat format = misspelledFormat();
    for (auto it = wordPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (flagged(match.captured()))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
    }
}

std::unique_ptr<QMenu> SpellCheckHighlighter::contextMenu(const QPoint &pos)
{
    std::unique_ptr<QMenu> menu(
        m_edit->createStandardContextMenu(m_edit->viewport()->mapToGlobal(pos)));
    if (!m_checker)
        return menu;

    // The misspelled word under the pointer, if any.
    const QTextCursor at = m_edit->cursorForPosition(pos);
    const QTextBlock block = at.block();
    const int offset = at.positionInBlock();
    QRegularExpressionMatch hit;
    for (auto it = wordPattern().globalMatch(block.text()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() <= offset && offset <= match.capturedEnd()) {
            hit = match;
            break;
        }
    }
    if (!hit.hasMatch() || !flagged(hit.captured()))
        return menu;

    const QString word = hit.captured();
    const int start = block.position() + int(hit.capturedStart());
    const int end = block.position() + int(hit.capturedEnd());
    QAction *first = menu->actions().value(0);
    QList<QAction *> items;
    const QStringList suggestions = m_checker->suggestions(word);
    for (const QString &suggestion : suggestions) {
        auto *replace = new QAction(suggestion, menu.get());
        connect(replace, &QAction::triggered, this, [this, start, end, suggestion] {
            QTextCursor cursor(document());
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
        rehighlight();
    });
    items << add;
    menu->insertActions(first, items);
    menu->insertSeparator(first);
    return menu;
}

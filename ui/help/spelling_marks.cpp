/*
 * Draws a red wavy underline under each marked range of a text area, on top of the text that the
 * area paints itself. An event filter on the viewport catches each paint event and passes it on to
 * the viewport first, then paints the waves, so the marks never enter the document. setMarks
 * stores a new list, and asks for a repaint, only when its ranges differ from the current ones.
 * paint takes the marks of one block as a consecutive run, so the list must be in document order.
 */
#include "ui/help/spelling_marks.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

bool sameRanges(const QList<QTextCursor> &a, const QList<QTextCursor> &b)
{
    return std::equal(
        a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const QTextCursor &x, const QTextCursor &y) {
            // Only positions count, and two lists of different lengths are never equal.
            return x.selectionStart() == y.selectionStart() && x.selectionEnd() == y.selectionEnd();
        });
}

// A wave two pixels high from left to right, its crests on y.
void drawWave(QPainter &painter, qreal left, qreal right, qreal y)
{
    // With left 10 and right 15 the path runs (10, y+2), (12, y), (14, y+2), (15, y): one step
    // every 2 pixels, with the last step cut short at right.
    QPainterPath wave(QPointF(left, y + 2));
    bool up = true;
    for (qreal x = left + 2; x < right + 2; x += 2, up = !up)
        wave.lineTo(std::min(x, right), up ? y : y + 2);
    painter.drawPath(wave);
}

// The left and right of the characters [from, from + length) of a line, in its layout.
std::pair<qreal, qreal> extent(const QTextLine &line, int from, int length)
{
    qreal left = 0;
    qreal right = 0;
    bool any = false;
    for (const QGlyphRun &run : line.glyphRuns(from, length)) {
        const QRectF box = run.boundingRect();
        left = any ? std::min(left, box.left()) : box.left();
        right = any ? std::max(right, box.right()) : box.right();
        any = true;
    }
    // Without any glyph run both ends stay 0, and the caller then draws nothing.
    return {left, right};
}

} // namespace

SpellingMarks::SpellingMarks(QTextEdit *edit) : QObject(edit), m_edit(edit)
{
    m_edit->viewport()->installEventFilter(this);
}

void SpellingMarks::setMarks(QList<QTextCursor> marks)
{
    if (sameRanges(marks, m_marks))
        return;
    m_marks = std::move(marks);
    m_edit->viewport()->update();
}

bool SpellingMarks::eventFilter(QObject *watched, QEvent *event)
{
    // With no marks the viewport paints as usual. The flag lets the event sent below pass through
    // unfiltered instead of coming back here.
    if (event->type() != QEvent::Paint || m_textPainting || m_marks.isEmpty())
        return QObject::eventFilter(watched, event);
    // The text first, as the text area paints it, then the marks over it.
    m_textPainting = true;
    QCoreApplication::sendEvent(watched, event);
    m_textPainting = false;
    paint(static_cast<QPaintEvent *>(event)->region());
    // Returning true keeps the viewport from handling the event a second time.
    return true;
}

void SpellingMarks::paint(const QRegion &exposed) const
{
    QPainter painter(m_edit->viewport());
    painter.setClipRegion(exposed);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Qt::red), 1));
    const QRect bounds = exposed.boundingRect();
    const QScrollBar *across = m_edit->horizontalScrollBar();
    const QPointF scrolled(m_edit->isRightToLeft() ? across->maximum() - across->value()
                                                   : across->value(),
                           m_edit->verticalScrollBar()->value());
    const QTextDocument *document = m_edit->document();
    QAbstractTextDocumentLayout *documentLayout = document->documentLayout();

    for (qsizetype i = 0; i < m_marks.size();) {
        const QTextBlock block = document->findBlock(m_marks[i].selectionStart());
        const int blockEnd = block.position() + block.length();
        qsizetype next = i;
        while (next < m_marks.size() && m_marks[next].selectionStart() < blockEnd)
            ++next;
        const QTextLayout *layout = block.layout();
        // The block's top left in document coordinates, minus the scroll offset, gives its place
        // in the viewport.
        const QPointF origin = documentLayout->blockBoundingRect(block).topLeft() - scrolled;
        // The first line that reaches the painted part, found by halving.
        int low = 0;
        int high = layout->lineCount();
        while (low < high) {
            const int middle = (low + high) / 2;
            const QTextLine line = layout->lineAt(middle);
            // This skips lines whose bottom lies above the painted part. For example, with
            // 20-pixel lines from origin y and a painted top 45 below it, the bottoms are at 20
            // and 40 (both above) and then 60, so low ends at 2.
            if (origin.y() + line.y() + line.height() < bounds.top())
                low = middle + 1;
            else
                high = middle;
        }
        for (int l = low; l < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            if (origin.y() + line.y() > bounds.bottom())
                break;
            const int lineFrom = block.position() + line.textStart();
            const int lineTo = lineFrom + line.textLength();
            for (qsizetype m = i; m < next; ++m) {
                const int from = std::max(m_marks[m].selectionStart(), lineFrom);
                const int to = std::min(m_marks[m].selectionEnd(), lineTo);
                // A mark that does not touch this line is skipped. A mark that spans two lines is
                // drawn in two pieces.
                if (from >= to)
                    continue;
                const auto [left, right] = extent(line, from - block.position(), to - from);
                if (right > left)
                    drawWave(painter, origin.x() + left, origin.x() + right,
                             origin.y() + line.y() + line.ascent() + 1);
            }
        }
        i = next;
    }
}

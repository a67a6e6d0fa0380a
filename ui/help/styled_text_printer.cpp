#include "ui/help/styled_text_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

StyledTextPrinter::StyledTextPrinter(const QTextDocument &text, QPaintDevice *surface,
                                     qreal textWidth)
    : m_document(text.clone()), m_pixelsPerPointX(surface->logicalDpiX() / 72.0),
      m_pixelsPerPointY(surface->logicalDpiY() / 72.0)
{
    // Laid out for the surface itself, so that font sizes in points come out right at its
    // resolution; the text starts exactly at the block's corner.
    m_document->documentLayout()->setPaintDevice(surface);
    m_document->setDocumentMargin(0);
    m_document->setTextWidth(textWidth * m_pixelsPerPointX);

    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            m_lines.push_back({blockTop + line.y(), blockTop + line.y() + line.height()});
        }
    }
    std::stable_sort(m_lines.begin(), m_lines.end(),
                     [](const Line &a, const Line &b) { return a.top < b.top; });
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::drawBlock(QPainter &painter, qreal x, qreal y, qreal height)
{
    if (atEnd())
        return;
    const qreal top = m_lines[m_next].top;
    const qreal limit = top + height * m_pixelsPerPointY;
    // At least one line per block, even one taller than the block, so that printing ends.
    qreal bottom = m_lines[m_next].bottom;
    ++m_next;
    while (m_next < m_lines.size() && m_lines[m_next].bottom <= limit) {
        bottom = std::max(bottom, m_lines[m_next].bottom);
        ++m_next;
    }

    // The layout draws every line that touches the clip, and a clipped line would still be in a
    // PDF's text: pull the clip's edges in by a hair so that the neighbouring lines stay out.
    constexpr qreal hair = 1.0 / 128;
    painter.save();
    painter.translate(x * m_pixelsPerPointX, y * m_pixelsPerPointY - top);
    m_document->drawContents(
        &painter, QRectF(0, top + hair, m_document->size().width(), bottom - top - 2 * hair));
    painter.restore();
}

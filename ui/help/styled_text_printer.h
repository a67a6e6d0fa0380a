#pragma once
// Prints a styled text onto a paint device in blocks of a given height, continuing each block where
// the previous one ended. A block ends after the last line that fits whole, so no line is cut
// between two blocks. Positions and sizes are in points (1/72 inch) from the device's origin.
#include <QTextDocument>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

class StyledTextPrinter
{
public:
    // Lays out a copy of text for surface, textWidth points wide.
    StyledTextPrinter(const QTextDocument &text, QPaintDevice *surface, qreal textWidth);
    ~StyledTextPrinter();

    // Draws the next block, its top-left corner at (x, y), at most height points high.
    void drawBlock(QPainter &painter, qreal x, qreal y, qreal height);
    bool atEnd() const { return m_next >= m_lines.size(); }

private:
    struct Line
    {
        qreal top; // device pixels, in the document's coordinates
        qreal bottom;
    };

    std::unique_ptr<QTextDocument> m_document;
    std::vector<Line> m_lines; // in the order of their tops
    std::size_t m_next = 0;    // the first line not printed yet
    qreal m_pixelsPerPointX;
    qreal m_pixelsPerPointY;
};

/*
 * Splits bytes into views of lines by scanning for CR or LF.
 */
#include "core/text_lines.h"

namespace textlines {

QList<QByteArrayView> split(QByteArrayView content)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        lines.append(content.sliced(start, end - start));
        // In "a\r\nb" the LF after the CR is skipped, so no empty line is added; a final line end
        // leaves start at the size.
        if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace textlines

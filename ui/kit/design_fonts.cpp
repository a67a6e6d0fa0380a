/*
 * Builds the design fonts, starting either from the application's font or from Arial.
 */
#include "ui/kit/design_fonts.h"

#include <QApplication>

QFont systemFont(int pointSize, bool bold)
{
    QFont font = QApplication::font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

QFont helveticaNeue(int pointSize, bool bold)
{
    QFont font = systemFont(pointSize, bold);
    // The families are tried in order, and the first installed face is used.
    font.setFamilies({QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    return font;
}

QFont arial(int pointSize)
{
    return QFont(QStringLiteral("Arial"), pointSize);
}

QFont arialBoldPixels(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    // A pixel size replaces the point size, so the text's size no longer depends on the screen's
    // DPI.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

#include "ui/kit/light_palette.h"

#include <QPalette>
#include <QWidget>

QPalette lightPalette()
{
    // Derived from a light button colour: black window text, white base, light shades.
    QPalette palette(Qt::black, QColor(239, 239, 239), Qt::white, QColor(159, 159, 159),
                     QColor(184, 184, 184), Qt::black, Qt::white, Qt::white, QColor(239, 239, 239));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(96, 96, 96));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0, 0, 238));
    palette.setColor(QPalette::LinkVisited, QColor(82, 24, 139));
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    // Disabled text: grey, yet readable on the light window and buttons.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(110, 110, 110));
    return palette;
}

void useLightPalette(QWidget *window)
{
    window->setPalette(lightPalette());
}

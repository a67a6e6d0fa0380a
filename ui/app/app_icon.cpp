#include "ui/app/app_icon.h"

#include <QPainter>

namespace {

// Drawn on a 256-unit square, as in resources/icons/tilewise-aid.svg; keep the two alike.
constexpr qreal kDesignSize = 256;
const QColor kTileEdge(0xb8, 0x89, 0x4a);
const QColor kTileFace(0xf3, 0xd9, 0xa4);
const QColor kInk(0x4a, 0x2f, 0x1a);

} // namespace

QImage paintAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kDesignSize, size / kDesignSize);
    painter.setPen(Qt::NoPen);

    painter.setBrush(kTileEdge); // the tile's lower edge, showing below its face
    painter.drawRoundedRect(QRectF(16, 28, 224, 212), 36, 36);
    painter.setBrush(kTileFace);
    painter.drawRoundedRect(QRectF(16, 16, 224, 212), 36, 36);

    painter.setBrush(kInk); // the letter T and, at the bottom right, its value 1
    painter.drawRect(QRectF(60, 52, 128, 32));
    painter.drawRect(QRectF(108, 52, 32, 140));
    painter.drawRect(QRectF(180, 156, 14, 44));
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(paintAppIcon(size)));
    return icon;
}

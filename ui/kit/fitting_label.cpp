#include "ui/kit/fitting_label.h"

#include <QPainter>

void FittingLabel::paintEvent(QPaintEvent *event)
{
    const QRect area = contentsRect();
    const QString shown = text();
    // A caption with a buddy shows its "&" as the underlined letter that reaches the buddy.
    const int mnemonic = buddy() ? int(Qt::TextShowMnemonic) : 0;
    const auto width = [&](const QFontMetrics &metrics) {
        return metrics.size(mnemonic, shown).width();
    };
    // A block of several lines wraps instead.
    if (wordWrap() || shown.isEmpty() || width(fontMetrics()) <= area.width()) {
        QLabel::paintEvent(event);
        return;
    }
    QFont smaller = font();
    qreal size = smaller.pointSizeF() > 0 ? smaller.pointSizeF() : QFontInfo(smaller).pointSizeF();
    // Text width does not scale exactly with the size, so step down until it fits.
    do {
        size = qMax<qreal>(1, size - 0.5);
        smaller.setPointSizeF(size);
    } while (size > 1 && width(QFontMetrics(smaller)) > area.width());

    QPainter painter(this);
    painter.setFont(smaller);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, int(alignment()) | mnemonic, shown);
}

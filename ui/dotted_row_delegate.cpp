/*
 * Paints each item as the standard delegate does, then draws a one-pixel dotted line along the
 * item's bottom edge in the palette's Mid colour.
 */
#include "ui/dotted_row_delegate.h"

#include <QPainter>

void DottedRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Mid), 1, Qt::DotLine));
    const int y = option.rect.bottom();
    painter->drawLine(option.rect.left(), y, option.rect.right(), y);
    painter->restore();
}

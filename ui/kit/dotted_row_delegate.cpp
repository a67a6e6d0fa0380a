#include "ui/kit/dotted_row_delegate.h"

#include <QPainter>

namespace {

// Reaches far past the right edge of any of the program's lists, yet is quick to lay out.
constexpr qsizetype kShownCharacters = 2000;

} // namespace

void DottedRowDelegate::initStyleOption(QStyleOptionViewItem *option,
                                        const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A row of a user's word list may be a line of many kilobytes. Laying out all of it for
    // every paint (and for the row size) would stall the list; the row shows only its start,
    // elided or cut off at the list's edge, so only the start is laid out.
    if (option->text.size() > kShownCharacters) {
        qsizetype end = kShownCharacters;
        if (option->text.at(end - 1).isHighSurrogate())
            --end; // never split a character
        option->text.truncate(end);
    }
}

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

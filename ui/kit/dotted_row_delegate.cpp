#include "ui/kit/dotted_row_delegate.h"

#include "ui/kit/word_list_model.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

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
    if (index.data(wordrole::Blanks).isValid() || index.data(wordrole::Score).isValid())
        paintMarked(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Mid), 1, Qt::DotLine));
    const int y = option.rect.bottom();
    painter->drawLine(option.rect.left(), y, option.rect.right(), y);
    painter->restore();
}

QColor DottedRowDelegate::blankColour(const QStyleOptionViewItem &option)
{
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (option.state & QStyle::State_Selected)
        return option.palette.color(group, QPalette::HighlightedText);
    const bool lightBase = option.palette.color(group, QPalette::Base).lightness() >= 128;
    return lightBase ? QColor(200, 0, 0) : QColor(255, 128, 128);
}

void DottedRowDelegate::paintMarked(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The row's background, selection and focus as the style draws them, without the text.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    opt.text = text;

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                     .adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor textColour = opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    const QFontMetrics metrics(opt.font);

    painter->save();
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(textColour);
    const QVariant score = index.data(wordrole::Score);
    if (score.isValid()) {
        const QString number = QString::number(score.toLongLong());
        painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, number);
        area.setRight(area.right() - metrics.horizontalAdvance(number) -
                      metrics.horizontalAdvance(QLatin1Char(' ')));
    }

    const QString shown = metrics.elidedText(text, opt.textElideMode, std::max(area.width(), 0));
    // Characters up to here are the word's own; an elided text ends in "…".
    const qsizetype kept = shown == text ? shown.size() : std::max<qsizetype>(shown.size() - 1, 0);
    QList<QTextLayout::FormatRange> marks;
    QTextCharFormat blank;
    blank.setForeground(blankColour(opt));
    blank.setFontUnderline(true);
    for (const int at : index.data(wordrole::Blanks).value<QList<int>>()) {
        if (at >= kept)
            continue;
        const int length = at + 1 < kept && shown.at(at).isHighSurrogate() ? 2 : 1;
        marks.append({at, length, blank});
    }
    QTextLayout layout(shown, opt.font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6); // one line; the text is already cut to the space it has
    layout.endLayout();
    const qreal top = area.top() + (area.height() - line.height()) / 2;
    layout.draw(painter, QPointF(area.left(), top), marks);
    painter->restore();
}

#pragma once
// Draws a thin dotted line under each row of a one-column list, as a table's grid. A row whose
// model gives blanks (wordrole::Blanks) draws the characters that blanks fill in colour and
// underlined, and a row with a score (wordrole::Score) shows it at the right edge; other rows
// are drawn by the style as any list's rows.
#include <QStyledItemDelegate>

class DottedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The colour of the characters that blanks fill, readable on the list's background: a deep
    // red on a light one, a light red on a dark one, the selection's text colour on a selected
    // row (always underlined too, so that colour is not the only sign).
    static QColor blankColour(const QStyleOptionViewItem &option);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // The word with its blanks marked, and its score, over the style's background of the row.
    void paintMarked(QPainter *painter, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const;
};

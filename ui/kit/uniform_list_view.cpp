/*
 * A one-column list view whose rows all share one height, so nothing is laid out row by row. Every
 * position is a row number times rowHeight(), offset by the scroll bar. rowHeight() measures row
 * 0's size hint and caches it until doItemsLayout clears it. updateGeometries sets the scroll
 * ranges from it, and visualRect, indexAt, setSelection, scrollTo and paintEvent all work through
 * rowAtY and verticalOffset. Products are computed in 64 bits and clamped to int.
 */
#include "ui/kit/uniform_list_view.h"

#include <QAccessible>
#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {

// Saturates rather than wraps. For example, 3,000,000 rows × 1000 px = 3,000,000,000 becomes
// 2147483647.
int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace

UniformListView::UniformListView(QWidget *parent) : QListView(parent)
{
    setUniformItemSizes(true);
}

int UniformListView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex UniformListView::rowIndex(int row) const
{
    return model() ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

int UniformListView::rowHeight() const
{
    // Zero means not yet measured.
    if (m_rowHeight > 0)
        return m_rowHeight;
    // With no rows, the font height keeps divisions by rowHeight() valid. It is not cached, so the
    // first real row is measured once rows exist.
    if (rowCount() == 0)
        return std::max(1, fontMetrics().height()); // nothing shown; not kept
    m_rowHeight = std::max(1, sizeHintForIndex(rowIndex(0)).height());
    return m_rowHeight;
}

int UniformListView::rowsPerPage() const
{
    // At least 1, so paging always moves. For example, a 100 px viewport with 24 px rows gives 4.
    return std::max(1, viewport()->height() / rowHeight());
}

qint64 UniformListView::rowAtY(int y) const
{
    // Converts a viewport y to a content y; anything above the first row gives -1. For example, y
    // 10, offset 90 and height 20 give row 5.
    const qint64 content = qint64(y) + verticalOffset();
    return content < 0 ? -1 : content / rowHeight();
}

void UniformListView::doItemsLayout()
{
    // Nothing per row: the row height (fonts or the delegate may have changed) and the scroll
    // range are all there is to lay out.
    m_rowHeight = 0;
    // Calls QAbstractItemView's version directly, bypassing QListView's own layout. It refreshes
    // the geometries, which re-measures the row height.
    QAbstractItemView::doItemsLayout();
}

void UniformListView::updateGeometries()
{
    const int rows = rowCount();
    const int height = rowHeight();
    QScrollBar *bar = verticalScrollBar();
    // Here the bar's value is the top row. For example, 10 rows with a page of 4 give the range
    // 0..6.
    if (verticalScrollMode() == ScrollPerItem) {
        const int page = rowsPerPage();
        bar->setSingleStep(1);
        bar->setPageStep(page);
        bar->setRange(0, std::max(0, rows - page));
    } else {
        // Here the value is in pixels. For example, 10 rows × 20 px = 200 in an 80 px viewport
        // give the range 0..120.
        const qint64 content = qint64(rows) * height;
        bar->setSingleStep(height);
        bar->setPageStep(viewport()->height());
        bar->setRange(0, clampToInt(std::max<qint64>(0, content - viewport()->height())));
    }
    // Rows are as wide as the viewport: nothing to scroll sideways.
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

int UniformListView::horizontalOffset() const
{
    // Always 0, matching the empty horizontal range.
    return 0;
}

int UniformListView::verticalOffset() const
{
    const int value = verticalScrollBar()->value();
    // In per-item mode the top row is turned into pixels: a value of 6 with 20 px rows gives 120.
    return verticalScrollMode() == ScrollPerItem ? clampToInt(qint64(value) * rowHeight()) : value;
}

void UniformListView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    // Instead of scrolling the viewport's pixels, the whole viewport is repainted, so dx and dy
    // are not needed.
    viewport()->update(); // a few rows: painted anew rather than moved
}

QRect UniformListView::visualRect(const QModelIndex &index) const
{
    // Only indexes under this view's root and in its column have a rect; any other index gets an
    // empty one.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    // For example, row 7 with 20 px rows and offset 120 has its top at 20.
    const qint64 top = qint64(index.row()) * rowHeight() - verticalOffset();
    return QRect(0, clampToInt(top), viewport()->width(), rowHeight());
}

QModelIndex UniformListView::indexAt(const QPoint &point) const
{
    // Rows span the full width, so only x can rule a point out before the row is computed.
    if (point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const qint64 row = rowAtY(point.y());
    return row >= 0 && row < rowCount() ? rowIndex(int(row)) : QModelIndex();
}

void UniformListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    // Without this, a row added since the last layout could be clamped away by a stale range.
    executeDelayedItemsLayout(); // the scroll range must count the rows there are now
    const qint64 row = index.row();
    QScrollBar *bar = verticalScrollBar();
    qint64 value = bar->value();
    if (verticalScrollMode() == ScrollPerItem) {
        const int page = rowsPerPage();
        switch (hint) {
        case EnsureVisible:
            // Moves only when needed. For example, row 12, value 6 and page 4: the row is past 9,
            // so the value becomes 9 and the row sits at the bottom.
            if (row < value)
                value = row;
            else if (row >= value + page)
                value = row - page + 1;
            break;
        case PositionAtTop:
            value = row;
            break;
        case PositionAtBottom:
            value = row - page + 1;
            break;
        case PositionAtCenter:
            // For example, row 12 with a page of 5 gives 10, showing rows 10..14.
            value = row - (page - 1) / 2;
            break;
        }
    } else {
        const qint64 height = rowHeight();
        const qint64 top = row * height;
        const qint64 shown = viewport()->height();
        switch (hint) {
        case EnsureVisible:
            // Pixel form of the same rule: the row's top and bottom must both fall inside the
            // shown span.
            if (top < value)
                value = top;
            else if (top + height > value + shown)
                value = top + height - shown;
            break;
        case PositionAtTop:
            value = top;
            break;
        case PositionAtBottom:
            value = top + height - shown;
            break;
        case PositionAtCenter:
            // For example, top 240, shown 100 and height 20 give 240 − 40 = 200.
            value = top - (shown - height) / 2;
            break;
        }
    }
    // Negative or too-large values end up at the range's ends.
    bar->setValue(clampToInt(value)); // the bar keeps it within its range
}

QModelIndex UniformListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers);
    const int rows = rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current row, any move lands on the first row.
    if (!current.isValid())
        return rowIndex(0);
    executeDelayedItemsLayout();
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= rowsPerPage();
        break;
    case MovePageDown:
        row += rowsPerPage();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
    case MoveRight:
        // Left and Right keep the row.
        break; // one column
    }
    // For example, row 3 with Page Up and 4 rows per page gives −1, clamped to 0.
    return rowIndex(std::clamp(row, 0, rows - 1));
}

void UniformListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    const int rows = rowCount();
    const QRect area = rect.normalized();
    // The rectangle is in viewport coordinates. Its top and bottom edges pick the first and last
    // rows, clamped to the rows that exist.
    const qint64 first = std::max<qint64>(0, rowAtY(area.top()));
    const qint64 last = std::min<qint64>(rows - 1, rowAtY(area.bottom()));
    QItemSelection selection;
    // A band beside the viewport or below the last row selects nothing. select() still runs, so a
    // clearing command takes effect.
    if (area.right() >= 0 && area.left() < viewport()->width() && first <= last)
        selection.select(rowIndex(int(first)), rowIndex(int(last)));
    selectionModel()->select(selection, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const QRect shown = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        // Ranges under another parent, or not covering this column, are not drawn here.
        if (range.parent() != rootIndex() || range.left() > modelColumn() ||
            range.right() < modelColumn())
            continue;
        const QRect top = visualRect(rowIndex(range.top()));
        const QRect bottom = visualRect(rowIndex(range.bottom()));
        // Spans from the first row's top to the last row's bottom, cut to the viewport.
        region += QRect(top.topLeft(), bottom.bottomRight()).intersected(shown);
    }
    return region;
}

void UniformListView::paintEvent(QPaintEvent *event)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    QModelIndex hover;
    if (viewport()->testAttribute(Qt::WA_Hover) && viewport()->underMouse())
        hover = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    const QItemSelectionModel *selections = selectionModel();

    const QRect area = event->rect();
    // Only rows meeting the damaged area are painted. For example, area y 0..99, offset 120 and
    // height 20 give rows 6..10.
    const int first = int(std::max<qint64>(0, rowAtY(area.top())));
    const int last = int(std::min<qint64>(rows - 1, rowAtY(area.bottom())));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = rowIndex(row);
        option.rect = visualRect(index);
        // The state is reset for each row, so selected or disabled flags do not carry over.
        option.state = state;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            // A row's own enabled flag matters only while the view is enabled. A disabled row is
            // drawn with the Disabled colour group.
            const bool rowEnabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
            if (!rowEnabled)
                option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(rowEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

namespace {

void tellAboutRow(QAbstractItemView *view, QAccessible::Event type, const QModelIndex &index)
{
    QAccessibleEvent event(view, type);
    event.setChild(index.row()); // one column: a row's child number is its row
    QAccessible::updateAccessibility(&event);
}

} // namespace

void UniformListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Sent only while accessibility is active and the view has the focus.
    if (QAccessible::isActive() && current.isValid() && hasFocus())
        tellAboutRow(this, QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void UniformListView::selectionChanged(const QItemSelection &selected,
                                       const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        // Only the first index of each set is announced.
        if (const QModelIndex row = selected.indexes().value(0); row.isValid())
            tellAboutRow(this, QAccessible::SelectionAdd, row);
        if (const QModelIndex row = deselected.indexes().value(0); row.isValid())
            tellAboutRow(this, QAccessible::SelectionRemove, row);
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

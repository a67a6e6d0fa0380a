#pragma once
// A one-column list whose rows all have the height of its first row. A row's place follows
// from its number, so a list of a million rows is shown, scrolled, and edited row by row at
// the cost of the rows on screen. (QListView keeps a position for every row and works all of
// them out again after each inserted or removed row, even with uniform item sizes.)
// It stays a QListView for everything else: model, selection, keys, accessibility.
#include <QListView>

class UniformListView : public QListView
{
    Q_OBJECT
public:
    explicit UniformListView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    // QListView names the row in these accessibility events by its place in the layout this
    // view never makes; here a row's place is its number.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    int rowCount() const;
    QModelIndex rowIndex(int row) const;
    int rowHeight() const;
    // Whole rows that fit in the viewport (at least one).
    int rowsPerPage() const;
    // The row under viewport coordinate y, which may lie outside the rows.
    qint64 rowAtY(int y) const;

    mutable int m_rowHeight = 0; // 0: not known yet
};

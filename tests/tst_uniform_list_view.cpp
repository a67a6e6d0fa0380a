// The list view that places rows by number: where rows are, what a click or a key reaches,
// scrolling to a row, and rows inserted and removed, in both scroll modes.
#include "ui/kit/uniform_list_view.h"

#include <QScrollBar>
#include <QStringListModel>
#include <QtTest>

#include <memory>

class TestUniformListView : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndPoints_data();
    void rowsAndPoints();
    void scrollToRow_data();
    void scrollToRow();
    void keysAndClicks();
    void insertedAndRemovedRows();

private:
    // The model is declared before the view, so members are destroyed in reverse order and the
    // view goes first; it never outlives the model it was given.
    struct Shown
    {
        QStringListModel model;
        UniformListView view;
    };
    // A shown list of n rows "w0", "w1", ... that shows about ten rows at a time.
    static std::unique_ptr<Shown> shownList(int n, QAbstractItemView::ScrollMode mode);
    // Row 0 stands for every row, which only holds because the view gives all rows one height.
    static int rowHeight(const UniformListView &view)
    {
        return view.visualRect(view.model()->index(0, 0)).height();
    }
    // Viewport point (2, 1) lies inside the first visible row, so this is the row at the top; with
    // no row there the invalid index gives -1.
    static int topRow(const UniformListView &view) { return view.indexAt(QPoint(2, 1)).row(); }
};

std::unique_ptr<TestUniformListView::Shown>
TestUniformListView::shownList(int n, QAbstractItemView::ScrollMode mode)
{
    auto shown = std::make_unique<Shown>();
    QStringList words;
    for (int i = 0; i < n; ++i)
        words << QStringLiteral("w%1").arg(i);
    shown->model.setStringList(words);
    shown->view.setModel(&shown->model);
    shown->view.setVerticalScrollMode(mode);
    shown->view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height of ten rows plus the frame above and below makes the viewport show exactly ten
    // rows, e.g. rows of 20 pixels and a frame of 1 give 202 pixels.
    const int height = shown->view.sizeHintForRow(0);
    shown->view.resize(150, 10 * height + 2 * shown->view.frameWidth());
    shown->view.show();
    // A window that never appears yields nullptr, which each test rejects with QVERIFY before
    // using it.
    if (!QTest::qWaitForWindowExposed(&shown->view))
        return nullptr;
    return shown;
}

void TestUniformListView::rowsAndPoints_data()
{
    QTest::addColumn<QAbstractItemView::ScrollMode>("mode");
    QTest::addRow("per item") << QAbstractItemView::ScrollPerItem;
    QTest::addRow("per pixel") << QAbstractItemView::ScrollPerPixel;
}

void TestUniformListView::rowsAndPoints()
{
    QFETCH(QAbstractItemView::ScrollMode, mode);
    // A hundred thousand rows puts the tested rows far from the start, where a wrong position per
    // row would add up.
    const auto shown = shownList(100000, mode);
    QVERIFY(shown);
    UniformListView &view = shown->view;
    const int height = rowHeight(view);
    QVERIFY(height > 0);

    // Half the range lands near row 50000 in both modes, but the ranges are counted differently
    // (rows or pixels), so only a wide band is checked below.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    const int top = topRow(view);
    QVERIFY(top > 40000 && top < 60000);
    for (int row : {top, top + 1, top + 5}) {
        const QRect rect = view.visualRect(view.model()->index(row, 0));
        QCOMPARE(rect.height(), height);
        QCOMPARE(rect.width(), view.viewport()->width());
        QCOMPARE(view.indexAt(rect.center()).row(), row);
        QCOMPARE(view.indexAt(rect.topLeft()).row(), row);
        QCOMPARE(view.indexAt(rect.bottomLeft()).row(), row);
        // QRect's bottom is top + height - 1, so the next row starting at bottom + 1 means rows
        // neither overlap nor leave a gap.
        QCOMPARE(view.visualRect(view.model()->index(row + 1, 0)).top(), rect.bottom() + 1);
    }
    // Beside the rows, and below the last one, there is no row.
    QVERIFY(!view.indexAt(QPoint(view.viewport()->width(), 2)).isValid());
    QVERIFY(!view.indexAt(QPoint(-1, 2)).isValid());
    view.scrollToBottom();
    const QRect last = view.visualRect(view.model()->index(99999, 0));
    QVERIFY(view.viewport()->rect().contains(last));
    QVERIFY(!view.indexAt(last.bottomLeft() + QPoint(0, 1)).isValid());
    // What is drawn is the row at that place.
    QCOMPARE(view.indexAt(last.center()).data().toString(), QStringLiteral("w99999"));
}

void TestUniformListView::scrollToRow_data()
{
    QTest::addColumn<QAbstractItemView::ScrollMode>("mode");
    QTest::addColumn<QAbstractItemView::ScrollHint>("hint");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expectedTop"); // -1: the row is anywhere on screen
    using V = QAbstractItemView;
    for (const auto &[name, mode] :
         {std::pair("per item", V::ScrollPerItem), std::pair("per pixel", V::ScrollPerPixel)}) {
        QTest::addRow("%s: at top", name) << mode << V::PositionAtTop << 500 << 500;
        // Ten rows show at a time, so row 500 at the bottom puts row 491 (500 - 9) at the top.
        QTest::addRow("%s: at bottom", name) << mode << V::PositionAtBottom << 500 << 491;
        // Only that the row is on screen is checked, as the top row after centring is not fixed
        // here.
        QTest::addRow("%s: centred", name) << mode << V::PositionAtCenter << 500 << -1;
        // Coming from the top, the list scrolls just far enough to bring row 500 in at the bottom,
        // the same as PositionAtBottom.
        QTest::addRow("%s: visible", name) << mode << V::EnsureVisible << 500 << 491;
        // With 1000 rows and ten in sight the top row can be at most 990, so asking for 995 at the
        // top stops there.
        QTest::addRow("%s: near the end, as far as it goes", name)
            << mode << V::PositionAtTop << 995 << 990;
    }
}

void TestUniformListView::scrollToRow()
{
    QFETCH(QAbstractItemView::ScrollMode, mode);
    QFETCH(QAbstractItemView::ScrollHint, hint);
    QFETCH(int, row);
    QFETCH(int, expectedTop);
    const auto shown = shownList(1000, mode);
    QVERIFY(shown);
    UniformListView &view = shown->view;
    view.scrollTo(view.model()->index(row, 0), hint);
    if (expectedTop >= 0)
        QCOMPARE(topRow(view), expectedTop);
    QVERIFY(view.viewport()->rect().contains(view.visualRect(view.model()->index(row, 0))));

    // A row already in sight does not move the list when it only has to be visible.
    const int before = view.verticalScrollBar()->value();
    view.scrollTo(view.model()->index(topRow(view) + 1, 0), QAbstractItemView::EnsureVisible);
    QCOMPARE(view.verticalScrollBar()->value(), before);
}

void TestUniformListView::keysAndClicks()
{
    const auto shown = shownList(1000, QAbstractItemView::ScrollPerItem);
    QVERIFY(shown);
    UniformListView &view = shown->view;
    view.setFocus();
    const int height = rowHeight(view);

    // The click falls half a row into the fourth row, so row 3 becomes current and selected.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 3 * height + height / 2));
    QCOMPARE(view.currentIndex().row(), 3);
    QCOMPARE(view.selectionModel()->selectedRows().value(0).row(), 3);

    const struct
    {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_Down, 4},  {Qt::Key_Up, 3},     {Qt::Key_PageDown, 13},
                 {Qt::Key_End, 999}, {Qt::Key_Down, 999}, {Qt::Key_PageUp, 989},
                 {Qt::Key_Home, 0},  {Qt::Key_Up, 0},     {Qt::Key_Right, 0}};
    for (const auto &step : steps) {
        QTest::keyClick(&view, step.key);
        QCOMPARE(view.currentIndex().row(), step.row);
        // After every key the current row must be on screen, including after End and Home jump
        // across the list.
        QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
    }
}

void TestUniformListView::insertedAndRemovedRows()
{
    const auto shown = shownList(20, QAbstractItemView::ScrollPerItem);
    QVERIFY(shown);
    UniformListView &view = shown->view;
    QScrollBar *bar = view.verticalScrollBar();
    // Per item, the range counts rows: 20 rows with 10 in sight give a maximum top row of 10.
    QCOMPARE(bar->maximum(), 10);

    // A row inserted at the top: the rows below move down one place, the range grows by one.
    shown->model.insertRows(0, 1);
    shown->model.setData(shown->model.index(0, 0), QStringLiteral("new"));
    // After the insert there are 21 rows and the top can be at most row 11, which holds the old
    // "w10", so asking for row 20 at the top stops there.
    view.scrollTo(shown->model.index(20, 0), QAbstractItemView::PositionAtTop);
    QCOMPARE(bar->maximum(), 11);
    QCOMPARE(view.indexAt(QPoint(2, 1)).data().toString(), QStringLiteral("w10"));

    // Down to fewer rows than fit: nothing to scroll, and every row in sight.
    shown->model.removeRows(0, 15);
    // The view gets a pass of the event loop after the removal before the scroll range is read.
    QCoreApplication::processEvents();
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(view.indexAt(QPoint(2, 1)).data().toString(), QStringLiteral("w14"));
    // Row 5 is now the last row, "w19"; the next check finds nothing below it.
    QVERIFY(view.viewport()->rect().contains(view.visualRect(shown->model.index(5, 0))));
    QVERIFY(!view.indexAt(view.visualRect(shown->model.index(5, 0)).bottomLeft() + QPoint(0, 1))
                 .isValid());
}

QTEST_MAIN(TestUniformListView)
#include "tst_uniform_list_view.moc"

// Window placement arithmetic: the main window at start and the About box.
#include "core/placement.h"

#include <QtTest>

#include <limits>

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowTop_data();
    void mainWindowTop();
    void aboutBox_data();
    void aboutBox();
};

void TestPlacement::mainWindowTop_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("savedTop");
    QTest::addColumn<int>("top");
    // With 1000 available and a 300-high window, the lowest allowed top is 1000 − 300 = 700, so a
    // saved top of 2000 comes back as 700.
    QTest::addRow("below the screen: moved up") << 1000 << 300 << 2000 << 700;
    QTest::addRow("bottom edge exactly at the limit") << 1000 << 300 << 700 << 700;
    QTest::addRow("fits") << 1000 << 300 << 150 << 150;
    // Only the bottom edge is limited: a top above the screen, such as −20, comes back unchanged.
    QTest::addRow("negative top kept") << 1000 << 300 << -20 << -20;
    // int max is expected to give the same 700, not a sum of top and height that has wrapped
    // round.
    QTest::addRow("largest saved top") << 1000 << 300 << std::numeric_limits<int>::max() << 700;
    // int min stays as it is, like the −20 row.
    QTest::addRow("smallest saved top")
        << 1000 << 300 << std::numeric_limits<int>::min() << std::numeric_limits<int>::min();
}

void TestPlacement::mainWindowTop()
{
    QFETCH(int, available);
    QFETCH(int, height);
    QFETCH(int, savedTop);
    QFETCH(int, top);
    QCOMPARE(placement::mainWindowTop(available, height, savedTop), top);
}

void TestPlacement::aboutBox_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("aboutHeight");
    QTest::addColumn<int>("prefTop");
    QTest::addColumn<int>("mainTop");
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left"); // -1: left edge unchanged
    // Here 114 is 400 − 266 − 20: the box sits 20 above the bottom of the available height.
    QTest::addRow("too low: above the bottom, left unchanged")
        << 400 << 266 << 150 << 200 << 300 << 114 << -1;
    // Here 220 and 320 are mainTop 200 and mainLeft 300, each moved by 20.
    QTest::addRow("fits: beside the main window") << 800 << 266 << 150 << 200 << 300 << 220 << 320;
    // 514 is 800 − 266 − 20, the same bottom placement as the first row, reached from an int-max
    // preference.
    QTest::addRow("huge preference top")
        << 800 << 266 << std::numeric_limits<int>::max() << 0 << 0 << 514 << -1;
}

void TestPlacement::aboutBox()
{
    QFETCH(int, available);
    QFETCH(int, aboutHeight);
    QFETCH(int, prefTop);
    QFETCH(int, mainTop);
    QFETCH(int, mainLeft);
    QFETCH(int, top);
    QFETCH(int, left);
    const placement::AboutBoxPosition position =
        placement::aboutBox(available, aboutHeight, prefTop, mainTop, mainLeft);
    QCOMPARE(position.top, top);
    QCOMPARE(position.left.value_or(-1), left);
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"

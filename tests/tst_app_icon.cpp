// The drawn icon matches the hand-written SVG that is installed beside its PNG sizes.
#include "ui/app/app_icon.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct SvgRect
{
    QRectF rect;
    QColor fill;
};

// The SVG's rectangles in drawing order, each with its own or its group's fill.
QList<SvgRect> svgRects(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SvgRect> rects;
    QList<QColor> groupFills;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g"))
            groupFills.append(QColor(xml.attributes().value("fill").toString()));
        else if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            groupFills.removeLast();
        else if (xml.isStartElement() && xml.name() == QLatin1String("rect")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QString fill = a.value("fill").toString();
            rects.append({QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                                 a.value("width").toDouble(), a.value("height").toDouble()),
                          fill.isEmpty() ? groupFills.value(groupFills.size() - 1) : QColor(fill)});
        }
    }
    return xml.hasError() ? QList<SvgRect>() : rects;
}

} // namespace

class TestAppIcon : public QObject
{
    Q_OBJECT

private slots:
    void drawingMatchesSvg()
    {
        const QList<SvgRect> rects =
            svgRects(QStringLiteral(TILEWISE_SOURCE_DIR "/resources/icons/tilewise-aid.svg"));
        QCOMPARE(rects.size(), 5);
        const QImage icon = paintAppIcon(256);
        QCOMPARE(icon.size(), QSize(256, 256));

        // Sample each shape's middle and points just inside its edges (away from rounded
        // corners): the colour is that of the last shape drawn there.
        for (const SvgRect &shape : rects) {
            const QRectF r = shape.rect;
            for (const QPointF point :
                 {r.center(), QPointF(r.center().x(), r.top() + 3),
                  QPointF(r.center().x(), r.bottom() - 3), QPointF(r.left() + 3, r.center().y())}) {
                QColor expected;
                for (const SvgRect &other : rects) {
                    if (other.rect.contains(point))
                        expected = other.fill;
                }
                QCOMPARE(icon.pixelColor(point.toPoint()), expected);
            }
        }
        QCOMPARE(icon.pixelColor(2, 2).alpha(), 0);
        QCOMPARE(icon.pixelColor(253, 253).alpha(), 0);
    }

    void iconHasEverySize()
    {
        const QList<QSize> sizes = appIcon().availableSizes();
        for (int size : {16, 32, 48, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Even the smallest size shows the tile, not a blank square.
        const QImage small = paintAppIcon(16);
        QCOMPARE(small.pixelColor(8, 8).alpha(), 255);
        QCOMPARE(small.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"

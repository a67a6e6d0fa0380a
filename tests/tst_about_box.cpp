// The About box: version text, credits, the two link buttons and the About... placement.
#include "desktop_double.h"

#include "core/preferences.h"
#include "ui/help/about_box.h"
#include "version.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Each test builds the box through AboutBox::instance() and cleanup() closes it, so every test
// starts with no box open and a fresh desktop record.
class TestAboutBox : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;
    // Emplaced in init() and reset in cleanup(): each test sees only its own opened addresses, and
    // the real desktop is back between tests.
    std::optional<DesktopDouble> m_desktop;

    // Closes any open box, then runs the pending deferred deletions so the closed box is gone
    // before the next test asks for one.
    static void closeBox()
    {
        if (AboutBox *box = AboutBox::existing())
            box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // Runs once before any test, so the preferences the box touches are read and written in the
    // temporary folder rather than the real one.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }
    void init() { m_desktop.emplace(); }
    void cleanup()
    {
        closeBox();
        m_desktop.reset();
    }

    void showsTheBuildsVersionAndCredits()
    {
        AboutBox *box = AboutBox::instance();
        box->show();
        QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
        // Equal minimum and maximum sizes make the box fixed at 253 by 266; the placement rows
        // below rely on that height.
        QCOMPARE(box->minimumSize(), QSize(253, 266));
        QCOMPARE(box->maximumSize(), QSize(253, 266));
        QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(
            !(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        QCOMPARE(box->Label4->text(), QString::fromUtf8(AppVersion::longText));
        QVERIFY(box->Label4->text() != QStringLiteral("1.0.0 Intel"));
        QCOMPARE(box->Label1->text(), QStringLiteral("Tilewise Aid"));
        QCOMPARE(box->Label3->text(), QStringLiteral("Version:"));
        // Five lines: a heading, a name, an empty separator line, a title, a name; the names are
        // only checked to be non-empty.
        const QStringList credits = box->Label2->text().split(QLatin1Char('\n'));
        QCOMPARE(credits.size(), 5);
        QCOMPARE(credits[0], QStringLiteral("Developed by"));
        QVERIFY(!credits[1].isEmpty());
        QCOMPARE(credits[2], QString());
        QCOMPARE(credits[3], QStringLiteral("Sr. Beta Tester"));
        QVERIFY(!credits[4].isEmpty());
        QVERIFY(box->PushButton2->font().bold());
        QVERIFY(!box->PushButton1->isDefault() && !box->PushButton2->isDefault());
    }

    // A clipped name or version would be a broken About box, whatever fonts the system has.
    void textsFitTheirLabels()
    {
        AboutBox *box = AboutBox::instance();
        for (QLabel *label : {box->Label1, box->Label3, box->Label4}) {
            const QFontMetrics metrics(label->font());
            // Measured with each label's own font, so the check holds whatever fonts the system
            // substitutes.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
            QVERIFY(label->font().bold());
        }
        QCOMPARE(box->Label1->font().family(), QStringLiteral("Arial"));
        // heightForWidth at the label's current width is the height its wrapped text needs; it
        // must not exceed what the label has.
        QVERIFY(box->Label2->heightForWidth(box->Label2->width()) <= box->Label2->height());
        // Each credit line fits on one line: a wrapped name would read as two people.
        const QFontMetrics creditMetrics(box->Label2->font());
        for (const QString &line : box->Label2->text().split(QLatin1Char('\n')))
            QVERIFY2(creditMetrics.horizontalAdvance(line) <= box->Label2->width(),
                     qPrintable(line));
        QVERIFY(box->Label4->alignment() & Qt::AlignRight);
        QVERIFY(box->Label2->alignment() & Qt::AlignHCenter);
    }

    void buttonsOpenTheirAddressesAndTheBoxStays_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("Email Author")
            << "PushButton1"
            << QUrl(QStringLiteral("mailto:") + QString::fromUtf8(AppVersion::authorEmail));
        QTest::newRow("Visit Web Site")
            << "PushButton2" << QUrl(QString::fromUtf8(AppVersion::webSite));
    }
    void buttonsOpenTheirAddressesAndTheBoxStays()
    {
        QFETCH(QString, button);
        QFETCH(QUrl, url);
        AboutBox *box = AboutBox::instance();
        box->show();
        auto *pushButton = box->findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        // Two clicks must give two openings of the same address, and the box must still be the
        // existing one and visible afterwards.
        QTest::mouseClick(pushButton, Qt::LeftButton);
        QTest::mouseClick(pushButton, Qt::LeftButton);
        QCOMPARE(m_desktop->opened, QList<QUrl>({url, url}));
        QCOMPARE(AboutBox::existing(), box);
        QVERIFY(box->isVisible());
    }

    void oneBoxAtATime()
    {
        AboutBox *box = AboutBox::instance();
        // While a box exists, instance() hands back that same box instead of making a second.
        QCOMPARE(AboutBox::instance(), box);
        box->close();
        QCOMPARE(AboutBox::existing(), nullptr);
        // Only after the deferred deletion runs does instance() build a new box; the QPointer
        // would turn null if that box were deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<AboutBox> fresh = AboutBox::instance();
        QVERIFY(fresh);
        QCOMPARE(fresh->Label4->text(), QString::fromUtf8(AppVersion::longText));
    }

    void placement_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("window1Top");
        QTest::addColumn<QPoint>("boxBefore");
        QTest::addColumn<QPoint>("expected");
        // 400 < 266 + 150: 20 above the screen's bottom, left edge kept.
        QTest::newRow("short screen") << 400 << 150 << QPoint(77, 10) << QPoint(77, 114);
        // Otherwise 20 right of and below the main window's content corner.
        QTest::newRow("tall screen") << 800 << 150 << QPoint(77, 10) << QPoint(320, 220);
        // The test uses the top read from the preferences, not the main window's top (200).
        QTest::newRow("saved top decides") << 400 << 100 << QPoint(77, 10) << QPoint(320, 220);
    }
    void placement()
    {
        QFETCH(int, available);
        QFETCH(int, window1Top);
        QFETCH(QPoint, boxBefore);
        QFETCH(QPoint, expected);
        // The comparison uses this saved top, while main's geometry gives the corner: with 100,
        // 266 + 100 = 366 fits in 400, so the box goes to (300 + 20, 200 + 20).
        prefModule::Window1Top = window1Top;
        QWidget main;
        main.setGeometry(300, 200, 555, 300);
        main.show();
        AboutBox *box = AboutBox::instance();
        // The box already exists and sits at boxBefore, so showAboutBox must move the existing box
        // rather than make a new one.
        box->setGeometry(QRect(boxBefore, box->size()));
        box->show();

        // With a short screen, 400 - 266 - 20 = 114 gives the expected top, and x stays at
        // boxBefore's 77.
        showAboutBox(&main, available);
        QCOMPARE(AboutBox::existing(), box);
        QCOMPARE(box->geometry().topLeft(), expected);
        QVERIFY(box->isVisible());
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"

// Print Help, printed to PDF through the print-dialog seam and read back with pdftotext -bbox:
// pages, where the text and the footers land, and what happens to the help window.
#include "desktop_double.h"
#include "ui/help/help_printer.h"
#include "ui/help/help_text.h"
#include "ui/help/help_window.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One word as pdftotext reports it, with its text NFKC-normalized so that it compares equal to the
// output of wordsOf.
struct Word
{
    QString text;
    QRectF box; // points, from the page's top-left corner
};

// One PDF page, whose words splitPage has divided between the text block and the footer line.
struct Page
{
    QList<Word> body;
    QList<Word> footer; // the words of the lowest line, left to right
};

// Splits a page's words into the footer (the lowest line) and the text above it.
Page splitPage(QList<Word> words)
{
    Page page;
    // The value -1 survives only for a page with no words, and then both lists stay empty.
    qreal lowest = -1;
    for (const Word &word : words)
        lowest = std::max(lowest, word.box.bottom());
    for (const Word &word : words)
        (qAbs(word.box.bottom() - lowest) < 0.5 ? page.footer : page.body).append(word);
    // Sorting by the left edge lets checkPages index the footer as "page", the page number, then
    // the date words.
    std::sort(page.footer.begin(), page.footer.end(),
              [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
    return page;
}

QList<Page> readPdf(const QString &pdf)
{
    const QString html = pdf + QStringLiteral(".html");
    // pdftotext writes its XHTML next to the PDF. A nonzero exit aborts the whole run instead of
    // failing only this test.
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, html}) != 0)
        qFatal("pdftotext -bbox failed on %s", qPrintable(pdf));
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no pdftotext output");
    QList<Page> pages;
    QList<Word> words;
    // Words are collected only between a page's start and end tags, and each closed page becomes
    // one Page in document order.
    bool inPage = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("page")) {
            inPage = true;
            words.clear();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("page")) {
            pages.append(splitPage(words));
            inPage = false;
        } else if (inPage && xml.isStartElement() && xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            // xMin/yMin is the top-left corner and xMax/yMax the bottom-right, matching the Word
            // box's orientation.
            const QPointF topLeft(a.value("xMin").toDouble(), a.value("yMin").toDouble());
            const QPointF bottomRight(a.value("xMax").toDouble(), a.value("yMax").toDouble());
            words.append({xml.readElementText().normalized(QString::NormalizationForm_KC),
                          QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

QStringList wordsOf(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QString dateTextNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    // This builds the system locale's short time, then its short date, in the order the footer is
    // expected to print them.
    QString text = locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
                   locale.toString(now.date(), QLocale::ShortFormat);
    // Narrow and ordinary no-break spaces become plain spaces and the string is simplified, so it
    // can match footer words joined by single spaces.
    return text.replace(QChar(0x202F), QLatin1Char(' '))
        .replace(QChar(0x00A0), QLatin1Char(' '))
        .simplified();
}

// The printable area of a default portrait page setup, in points: the page layout's W and H.
QRectF defaultPrintable()
{
    QPrinter setup;
    setup.setPageOrientation(QPageLayout::Portrait);
    return setup.pageLayout().paintRect(QPageLayout::Point);
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines.join(QLatin1Char('\r'));
}

void closeHelp()
{
    if (Help *help = Help::existing())
        help->close();
    // Flushing deferred deletions here means a window closed by this call is gone before the next
    // test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool anyHelpWindow()
{
    // This scans the top-level widgets, so it also finds a help window that Help::existing no
    // longer reports.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<Help *>(widget))
            return true;
    return false;
}

} // namespace

class TestHelpPrinter : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // This is recreated in init for every test. Its printDialogs counter and answerPrintDialog
    // callback stand in for the platform's print dialog.
    std::optional<DesktopDouble> m_desktop;
    // When set, the dialog callback returns no printer, as if the user had cancelled.
    bool m_cancel = false;
    QPrinter::PrinterMode m_mode = QPrinter::HighResolution;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    // print() sets this before triggering a print, because the dialog callback reads it when it
    // builds the printer.
    QString m_output;
    QPointF m_origin; // the job's printable area, top-left corner on the page, in points

    // Prints through the help window when it is open, else as the main window's command does.
    QList<Page> print(const QString &name, bool fromHelpWindow)
    {
        // The output path must be set before the dialog appears, because the callback reads it
        // when the dialog is shown.
        m_output = m_dir.filePath(name + QStringLiteral(".pdf"));
        // Counting dialogs before and after requires exactly one dialog per print, whichever path
        // is taken.
        const int dialogsBefore = m_desktop->printDialogs;
        if (fromHelpWindow) {
            Help *help = Help::existing();
            if (!help)
                qFatal("the help window is not open");
            help->FilePrintHelp()->trigger();
        } else {
            if (!Help::printHelpText())
                qFatal("Print Help returned false");
        }
        if (m_desktop->printDialogs != dialogsBefore + 1)
            qFatal("the print dialog was not shown exactly once");
        return readPdf(m_output);
    }

    // The text of every page lies in its block; the footers carry the page number and date.
    void checkPages(const QList<Page> &pages, const QStringList &expectedWords,
                    const QStringList &dates)
    {
        const QRectF printable = defaultPrintable();
        const qreal W = printable.width();
        const qreal H = printable.height();
        // The block is inset 36 points from the printable area's left, top and right, and leaves
        // 48 points at the bottom for footers. With W = 500 and H = 700, it spans x from 36 to 464
        // and y from 36 to 652, relative to m_origin.
        const QRectF block(m_origin + QPointF(36, 36), QSizeF(W - 72, H - 84));
        QStringList printedWords;
        QString firstDate;
        for (int i = 0; i < pages.size(); ++i) {
            const Page &page = pages[i];
            const QString where = QStringLiteral("page %1").arg(i + 1);
            for (const Word &word : page.body) {
                // The half-point margin absorbs rounding in pdftotext's boxes.
                QVERIFY2(block.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box),
                         qPrintable(where + QStringLiteral(": ") + word.text));
                printedWords << word.text;
            }
            // Each block starts at its corner, (36, 36) from the printable area's.
            if (!page.body.isEmpty()) {
                const QPointF corner = page.body.first().box.topLeft();
                QVERIFY2((corner - block.topLeft()).manhattanLength() < 0.5, qPrintable(where));
            }
            const QList<Word> &footer = page.footer;
            // At least three words are required: "page", the number, and at least one date word.
            QVERIFY2(footer.size() >= 3, qPrintable(where));
            QCOMPARE(footer[0].text, QStringLiteral("page"));
            QCOMPARE(footer[1].text, QString::number(i + 1));
            // "page" starts 40 points right of the printable area's left edge, and the date starts
            // at 100.
            QVERIFY2(qAbs(footer[0].box.left() - (m_origin.x() + 40)) < 0.5, qPrintable(where));
            QVERIFY2(qAbs(footer[2].box.left() - (m_origin.x() + 100)) < 0.5, qPrintable(where));
            QStringList date;
            for (int w = 2; w < footer.size(); ++w)
                date << footer[w].text;
            // Page 1's date becomes the reference that every later footer must repeat.
            if (i == 0)
                firstDate = date.join(QLatin1Char(' '));
            QCOMPARE(date.join(QLatin1Char(' ')), firstDate);
            // The last page's footer sits 16 points lower than the others.
            const qreal baseline = m_origin.y() + H - (i + 1 == pages.size() ? 24 : 40);
            const QRectF box = footer[0].box;
            // The expected baseline must fall between 60% of the word box's height and its bottom.
            QVERIFY2(box.top() + 0.6 * box.height() <= baseline && baseline <= box.bottom(),
                     qPrintable(where + QStringLiteral(" baseline %1 in %2..%3")
                                            .arg(baseline)
                                            .arg(box.top())
                                            .arg(box.bottom())));
        }
        // The printed date must equal one of the dates sampled just before and just after
        // printing, so a minute rolling over during the print still passes.
        QVERIFY2(dates.contains(firstDate), qPrintable(firstDate));
        // The body words of all pages, in order, must equal the expected words exactly. Footer
        // words are excluded because splitPage moved them out of the body.
        QCOMPARE(printedWords, expectedWords);
    }

    // Lines of "Line N" on a page, and the distance between two lines in points.
    static int linesOn(const Page &page) { return int(page.body.size() / 2); }
    // Words 0 and 2 are the "Line" words of the first two lines, so the page needs at least two
    // lines of "Line N".
    static qreal linePitch(const Page &page)
    {
        return page.body[2].box.top() - page.body[0].box.top();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Settings written during the tests go to the temporary directory instead of the user's
        // configuration.
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    }
    void init()
    {
        // Data rows and earlier tests change these knobs, so each test starts from portrait, high
        // resolution, not cancelled.
        m_cancel = false;
        m_mode = QPrinter::HighResolution;
        m_orientation = QPageLayout::Portrait;
        m_desktop.emplace();
        // This answers the print dialog: nullptr when cancelling, otherwise a PDF printer writing
        // to m_output with the current mode and orientation.
        m_desktop->answerPrintDialog = [this]() -> std::unique_ptr<QPrinter> {
            if (m_cancel)
                return nullptr;
            auto printer = std::make_unique<QPrinter>(m_mode);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_output);
            printer->setPageOrientation(m_orientation);
            // The origin is taken from the printer actually used, so each resolution and
            // orientation is checked against its own printable corner.
            m_origin = printer->pageLayout().paintRect(QPageLayout::Point).topLeft();
            return printer;
        };
    }
    void cleanup()
    {
        // The help window is closed before the double goes, so nothing shown still refers to it.
        closeHelp();
        m_desktop.reset();
    }

    void printsTheHelpText_data()
    {
        QTest::addColumn<bool>("fromHelpWindow");
        QTest::addColumn<QPrinter::PrinterMode>("mode");
        QTest::newRow("main window, 1200 dpi") << false << QPrinter::HighResolution;
        QTest::newRow("help window, 1200 dpi") << true << QPrinter::HighResolution;
        QTest::newRow("main window, 96 dpi") << false << QPrinter::ScreenResolution;
    }
    void printsTheHelpText()
    {
        QFETCH(bool, fromHelpWindow);
        QFETCH(QPrinter::PrinterMode, mode);
        m_mode = mode;
        // Opening the window first makes print() go through the window's own Print Help action.
        if (fromHelpWindow)
            Help::instance();
        // The date is sampled before printing; checkPages also accepts the one sampled after.
        const QString before = dateTextNow();
        const QList<Page> pages = print(QStringLiteral("help"), fromHelpWindow);
        QVERIFY(!pages.isEmpty());
        checkPages(pages, wordsOf(helptext::text()), {before, dateTextNow()});
        // The help window is closed afterwards, also when it was opened just for printing.
        QCOMPARE(Help::existing(), nullptr);
        // Deferred deletions are flushed so that the top-level scan sees whether the closed window
        // was really deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!anyHelpWindow());
    }

    // Edits in the open help window are printed as they stand; blocks hold as many whole lines
    // as fit in H - 84 points.
    void threePages_data()
    {
        QTest::addColumn<QPrinter::PrinterMode>("mode");
        QTest::newRow("1200 dpi") << QPrinter::HighResolution;
        QTest::newRow("96 dpi") << QPrinter::ScreenResolution;
    }
    void threePages()
    {
        QFETCH(QPrinter::PrinterMode, mode);
        m_mode = mode;
        const qreal blockHeight = defaultPrintable().height() - 84;

        // Two hundred lines are enough to fill at least two pages. The probe print measures lines
        // per page and the line pitch.
        Help::instance()->TextArea1->setPlainText(numberedLines(200));
        const QList<Page> probe = print(QStringLiteral("probe"), true);
        QVERIFY(probe.size() >= 2);
        const int perPage = linesOn(probe[0]);
        const qreal pitch = linePitch(probe[0]);
        // The extra 0.1 lets a block that fits exactly N lines count N. For example, 616.1 / 14
        // gives 44.
        QVERIFY2(perPage == int((blockHeight + 0.1) / pitch),
                 qPrintable(QStringLiteral("%1 lines of %2 pt").arg(perPage).arg(pitch)));

        // Two full pages plus half a page: with 44 lines per page this is 110 lines, printed as
        // 44, 44 and 22.
        const int total = 2 * perPage + perPage / 2;
        // The probe print closed the help window, so Help::instance opens a fresh one here.
        Help::instance()->TextArea1->setPlainText(numberedLines(total));
        const QString before = dateTextNow();
        const QList<Page> pages = print(QStringLiteral("three"), true);
        QCOMPARE(pages.size(), 3);
        QCOMPARE(linesOn(pages[0]), perPage);
        QCOMPARE(linesOn(pages[1]), perPage);
        checkPages(pages, wordsOf(numberedLines(total)), {before, dateTextNow()});
        QCOMPARE(Help::existing(), nullptr);
    }

    void emptyTextPrintsOnlyTheFooter()
    {
        Help::instance()->TextArea1->clear();
        const QString before = dateTextNow();
        const QList<Page> pages = print(QStringLiteral("empty"), true);
        QCOMPARE(pages.size(), 1);
        // With no expected words the body must be empty, while the footer checks still apply to
        // the single page.
        checkPages(pages, {}, {before, dateTextNow()});
    }

    // The layout uses the default portrait page: a landscape job gets the same lines at the
    // same places (what lies beyond the shorter page is not on the paper).
    void landscapeKeepsThePortraitLayout()
    {
        // The help text plus 150 numbered lines spans several pages in both orientations.
        const QString text = helptext::text() + QStringLiteral("\r") + numberedLines(150);
        Help::instance()->TextArea1->setPlainText(text);
        const QList<Page> portrait = print(QStringLiteral("portrait"), true);
        // The callback applies this orientation on the next print.
        m_orientation = QPageLayout::Landscape;
        // The portrait print closed the window, so the text is set again in a new one.
        Help::instance()->TextArea1->setPlainText(text);
        const QList<Page> landscape = print(QStringLiteral("landscape"), true);

        QCOMPARE(landscape.size(), portrait.size());
        for (int i = 0; i < landscape.size(); ++i) {
            // On the shorter page the lowest visible text line is taken for the footer.
            QList<Word> seen = landscape[i].body + landscape[i].footer;
            QVERIFY(!seen.isEmpty());
            // The shorter landscape page can show fewer words, because lower lines fall off the
            // paper.
            QVERIFY(seen.size() <= portrait[i].body.size());
            // Comparing by index requires the visible landscape words to be a prefix of the
            // portrait body, within 0.1 points of the same positions.
            for (int w = 0; w < seen.size(); ++w) {
                QCOMPARE(seen[w].text, portrait[i].body[w].text);
                QVERIFY(qAbs(seen[w].box.left() - portrait[i].body[w].box.left()) < 0.1);
                QVERIFY(qAbs(seen[w].box.top() - portrait[i].body[w].box.top()) < 0.1);
            }
        }
    }

    void cancelPrintsNothingAndClosesTheHelpWindow_data()
    {
        QTest::addColumn<bool>("helpOpen");
        QTest::newRow("from the help window") << true;
        QTest::newRow("from the main window, help closed") << false;
    }
    void cancelPrintsNothingAndClosesTheHelpWindow()
    {
        QFETCH(bool, helpOpen);
        m_cancel = true;
        // The count is reset so the comparison below holds whatever init left in it.
        m_desktop->printDialogs = 0;
        // The QPointer becomes null when the window is deleted, and it starts null when no window
        // is opened.
        QPointer<Help> help = helpOpen ? Help::instance() : nullptr;
        if (helpOpen)
            help->FilePrintHelp()->trigger();
        else
            QVERIFY(Help::printHelpText());
        QCOMPARE(m_desktop->printDialogs, 1);
        // In both rows no help window remains, including the row where none was open before
        // printing.
        QCOMPARE(Help::existing(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());
        QVERIFY(!anyHelpWindow());
    }
};

QTEST_MAIN(TestHelpPrinter)
#include "tst_help_printer.moc"

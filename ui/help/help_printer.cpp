/*
 * Prints the help document page by page through StyledTextPrinter, with a page number and the date
 * at the foot of each page. printHelpPages fixes the date and the printable size before the print
 * dialog appears, then hands the chosen printer to printPages, which draws blocks of text until
 * the document is used up.
 */
#include "ui/help/help_printer.h"

#include "ui/desktop/desktop.h"
#include "ui/help/styled_text_printer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace {

QString dateText(const QDateTime &now)
{
    const QLocale locale = QLocale::system();
    // Time first, then date, both in the system locale's short form, joined by ", ".
    return locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(now.date(), QLocale::ShortFormat);
}

QString pageText(int page)
{
    return QCoreApplication::translate("HelpPrinter", "page %1").arg(page);
}

// Draws a footer string with the left end of its baseline at (x, y) points.
void drawFooter(QPainter &painter, const QPaintDevice &surface, qreal x, qreal y,
                const QString &text)
{
    // Points are 1/72 inch, so at 600 dpi an x of 36 points lands at 300 device pixels.
    painter.drawText(QPointF(x * surface.logicalDpiX() / 72.0, y * surface.logicalDpiY() / 72.0),
                     text);
}

void printPages(QPrinter &job, const QTextDocument &document, qreal width, qreal height,
                const QString &date)
{
    QPainter painter;
    if (!painter.begin(&job))
        return; // the print system reports its own failures
    // A 36-point margin at each side leaves width − 72 for the text, and each block may take
    // height − 84, leaving room for the footer below it.
    StyledTextPrinter text(document, &job, width - 72);
    int page = 1;
    while (!text.atEnd()) {
        text.drawBlock(painter, 36, 36, height - 84);
        if (!text.atEnd()) {
            drawFooter(painter, job, 40, height - 40, pageText(page));
            drawFooter(painter, job, 100, height - 40, date);
            ++page;
            job.newPage();
        }
    }
    // The last page gets its footer here, after the loop, so page already holds the number of
    // pages printed.
    drawFooter(painter, job, 40, height - 24, pageText(page));
    drawFooter(painter, job, 100, height - 24, date);
    painter.end();
}

} // namespace

void printHelpPages(const std::function<const QTextDocument &()> &document)
{
    // The page layout comes from a default portrait setup, whatever the user picks in the dialog.
    QPrinter setup;
    setup.setPageOrientation(QPageLayout::Portrait);
    const QString date = dateText(QDateTime::currentDateTime());

    std::unique_ptr<QPrinter> job = desktop().runPrintDialog();
    if (job) {
        const QRectF printable = setup.pageLayout().paintRect(QPageLayout::Point);
        printPages(*job, document(), printable.width(), printable.height(), date);
    }
}

// The help text's layout and the fixed table of its heading lines.
#include "ui/help/help_text.h"

#include <QtTest>

namespace {

// The order matters: headingTableMatchesTheText pairs these with kHeadings by index, and
// sectionsAreLaidOutLineByLine expects the sections in this order.
const QStringList kExpectedHeadings = {
    QStringLiteral("Introduction:"),
    QStringLiteral("Find Words Starting with a Particular Letter:"),
    QStringLiteral("Peek at the Unscrambled Word:"),
    QStringLiteral("Find All Words in the Full Dictionary that can made with the \"Scrambled "
                   "Letters\":"),
    QStringLiteral("Find All Words with Two (Three, Four, Five, Six or Seven) Letters in the Full "
                   "Dictionary:"),
    QStringLiteral("Find All Words in the Full Dictionary that can be Made with your Tiles:"),
    QStringLiteral("Note:"),
    QStringLiteral("Built-in Dictionary:"),
    QStringLiteral("Sound:"),
    QStringLiteral("Help:"),
    QStringLiteral("Icon Credit:"),
};

} // namespace

class TestHelpText : public QObject
{
    Q_OBJECT
private slots:
    // Each range covers exactly one whole heading line, colon included, in order.
    void headingTableMatchesTheText()
    {
        const QString &text = helptext::text();
        QCOMPARE(int(helptext::kHeadings.size()), kExpectedHeadings.size());
        for (std::size_t i = 0; i < helptext::kHeadings.size(); ++i) {
            // Each entry is a start and a length in QChar units of helptext::text().
            const auto [start, length] = helptext::kHeadings[i];
            QCOMPARE(text.mid(start, length), kExpectedHeadings[int(i)]);
            QVERIFY2(start == 0 || text[start - 1] == QLatin1Char('\r'),
                     qPrintable(QString::number(i)));
            // The heading must be followed by a carriage return, so it is never the text's last
            // line.
            QVERIFY2(start + length < text.size() && text[start + length] == QLatin1Char('\r'),
                     qPrintable(QString::number(i)));
        }
    }

    // Headings directly followed by their paragraphs; one empty line between paragraphs and
    // between sections; single carriage returns; nothing after the last line.
    void sectionsAreLaidOutLineByLine()
    {
        const QString &text = helptext::text();
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(!text.endsWith(QLatin1Char('\r')));
        // Names of buttons and fields are in straight quotes.
        for (QChar curly : {QChar(0x201C), QChar(0x201D), QChar(0x2018), QChar(0x2019)})
            QVERIFY(!text.contains(curly));

        // Forty lines break down as 11 headings, 15 paragraph lines, 10 empty lines between
        // sections and 4 inside them (1 in Introduction, 3 in the next section): 11 + 15 + 10 + 4
        // = 40.
        const QStringList lines = text.split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 40);
        QList<int> paragraphs; // per section
        int heading = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const bool startsSection = i == 0 || (lines[i - 1].isEmpty() && heading < 11 &&
                                                  lines[i] == kExpectedHeadings[heading]);
            if (startsSection) {
                QCOMPARE(lines[i], kExpectedHeadings[heading]);
                ++heading;
                paragraphs.append(0);
                QVERIFY2(i + 1 < lines.size() && !lines[i + 1].isEmpty(), qPrintable(lines[i]));
            } else if (lines[i].isEmpty()) {
                // An empty line is never last and never followed by another empty line.
                QVERIFY2(i + 1 < lines.size() && !lines[i + 1].isEmpty(), "two empty lines");
            } else {
                // Each non-empty line outside a heading counts as one paragraph of the current
                // section.
                ++paragraphs.last();
            }
        }
        QCOMPARE(heading, 11);
        // Introduction has two paragraphs, the second section four, and every other section one.
        QCOMPARE(paragraphs, QList<int>({2, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    }
};

QTEST_MAIN(TestHelpText)
#include "tst_help_text.moc"

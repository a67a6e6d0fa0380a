// Every window stays readable under a dark desktop theme and a larger desktop font: each window
// is rendered offscreen, and the text of every label and field is measured against what lies
// behind it (WCAG contrast of at least 4.5 : 1), and no caption is cut at its edges.
#include "find_words_test_support.h"
#include "window1_test_support.h"

#include "core/user_word_list.h"
#include "ui/definition/definition_window.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/kit/dotted_row_delegate.h"
#include "ui/update/self_test.h"
#include "ui/word_list/maintenance.h"

#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>

using namespace window1test;

namespace {

double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that covers most of the area: what the text stands on.
QRgb backgroundOf(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(best, most) = std::pair(it.key(), it.value());
    return best;
}

// The strongest contrast that any pixel of the area makes with the background: the text's core.
double textContrast(const QImage &image, const QRect &area, QRgb background)
{
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(image.pixel(x, y), background));
    return best;
}

// A dark desktop theme: light text on dark grey, dark fields.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 236));
    p.setColor(QPalette::Base, QColor(45, 45, 45));
    p.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    p.setColor(QPalette::Text, QColor(238, 238, 236));
    p.setColor(QPalette::Button, QColor(70, 70, 70));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

} // namespace

class TestWindowReadability : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateConfigFolder> m_config;
    std::optional<DesktopDouble> m_desktop;
    QPalette m_savedPalette;
    QFont m_savedFont;

    // Renders window and checks each shown label and field that holds text.
    void checkReadable(QWidget *window)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage image = window->grab().toImage();
        int checked = 0;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(control);
            auto *field = qobject_cast<QLineEdit *>(control);
            auto *area = qobject_cast<QTextEdit *>(control);
            auto *plainArea = qobject_cast<QPlainTextEdit *>(control);
            if (!label && !field && !area && !plainArea)
                continue;
            if (!control->isVisibleTo(window) || (label && label->text().isEmpty()) ||
                (field && field->text().isEmpty()))
                continue;
            const QRect rect = QRect(control->mapTo(window, QPoint(0, 0)), control->size())
                                   .intersected(image.rect());
            if (rect.isEmpty())
                continue; // outside the content area, never seen
            const QString name = window->objectName() + '/' + control->objectName() + ' ' +
                                 (label ? label->text() : QString());
            // Inside the frame of fields; all of a label.
            const QRect inner = label ? rect : rect.adjusted(4, 4, -4, -4);
            const QRgb background = backgroundOf(image, inner);
            const double ratio = textContrast(image, inner, background);
            // The hint's pure red is fixed by the design and bold: the large-text minimum.
            const double minimum = control->objectName() == QLatin1String("Hint") ? 3.0 : 4.5;
            QVERIFY2(ratio >= minimum,
                     qPrintable(QStringLiteral("%1: contrast %2").arg(name).arg(ratio)));
            if (label) {
                // A cut caption leaves ink in the column where it is cut: the edge away from
                // its alignment (both edges when centred).
                QList<int> edges;
                if (!(label->alignment() & Qt::AlignLeft))
                    edges << rect.left();
                if (!(label->alignment() & Qt::AlignRight))
                    edges << rect.right();
                for (int x : edges)
                    for (int y = rect.top(); y <= rect.bottom(); ++y)
                        QVERIFY2(contrast(image.pixel(x, y), background) < 2.0,
                                 qPrintable(name + QStringLiteral(": cut at an edge")));
            }
            ++checked;
        }
        QVERIFY2(checked > 0, "no text was checked");
    }

private slots:
    void initTestCase()
    {
        m_savedPalette = QApplication::palette();
        m_savedFont = QApplication::font();
        QApplication::setPalette(darkPalette());
        // Desktops with dark themes commonly use an 11-point interface font.
        QFont font = QApplication::font();
        font.setPointSize(11);
        QApplication::setFont(font);
    }
    void cleanupTestCase()
    {
        QApplication::setPalette(m_savedPalette);
        QApplication::setFont(m_savedFont);
    }
    void init()
    {
        m_config = std::make_unique<PrivateConfigFolder>();
        m_desktop.emplace();
    }
    void cleanup()
    {
        discardWindow();
        m_desktop.reset();
    }

    void mainWindow()
    {
        Window1 *w = freshWindow(QStringList{"act", "at", "ate", "ax", "cat", "eat", "ta", "tea"});
        // A puzzle with a verdict and the hint shown...
        QTest::mouseClick(w->MyNew, Qt::LeftButton);
        QTest::keyClicks(w->MyWord, QStringLiteral("xq"));
        QTest::keyClick(w->MyWord, Qt::Key_Return);
        QVERIFY(!w->Response->text().isEmpty());
        QTest::mouseClick(w->MyHint1, Qt::LeftButton);
        checkReadable(w);
        // ... and the tile finder with its count.
        QTest::mouseClick(w->MyLetters, Qt::LeftButton);
        QTest::keyClicks(w->ScrambledWord, QStringLiteral("tea"));
        QTest::keyClick(w->ScrambledWord, Qt::Key_Return);
        QVERIFY(!w->Notice->text().isEmpty());
        checkReadable(w);
    }

    void maintenanceWindow()
    {
        wordstore::UserWordList list;
        Maintenance *m = Maintenance::instance(list);
        QTest::keyClicks(m->NewWord, QStringLiteral("qqqx"));
        checkReadable(m);
        // The new-word field is black on white, as designed.
        QCOMPARE(m->NewWord->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(m->NewWord->palette().color(QPalette::Text), QColor(Qt::black));
        m->close();
    }

    void otherWindows()
    {
        Help *help = Help::instance();
        checkReadable(help);
        help->close();
        AboutBox *about = AboutBox::instance();
        checkReadable(about);
        about->close();
        selfTest *version = selfTest::instance();
        checkReadable(version);
        version->close();
        DefinitionWindow *definition = DefinitionWindow::instance();
        definition->setText(QStringLiteral("goose (noun)\n  1. a web-footed bird that honks"));
        checkReadable(definition);
        definition->close();
    }

    // The Find Words window with a fault on show; the letters that blanks fill in the results
    // table stand out from the table's background under either theme.
    void findWordsWindowAndBlanks()
    {
        Window1 *w = freshWindow(QStringList{"at", "eat", "tea"});
        findtest::findWords(w, QStringLiteral("[ab"), QStringLiteral("te?"), QStringLiteral("2"));
        FindWords *find = FindWords::existing();
        QVERIFY(!find->Fault->text().isEmpty());
        checkReadable(find);
        for (const QPalette &palette : {w->LB1->palette(), darkPalette()}) {
            QStyleOptionViewItem row;
            row.palette = palette;
            row.state = QStyle::State_Enabled;
            const QRgb blank = DottedRowDelegate::blankColour(row).rgb();
            const double ratio = contrast(blank, palette.color(QPalette::Base).rgb());
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }
    }

    void versionTextKeepsClearOfItsCaption()
    {
        QApplication::setFont(m_savedFont);
        for (int size : {9, 11, 14}) {
            QFont font = m_savedFont;
            font.setPointSize(size);
            QApplication::setFont(font);
            selfTest *version = selfTest::instance();
            QLabel *caption = version->Label1;
            QLabel *text = version->Label2;
            const int captionEnd =
                caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
            // Right aligned: the text starts its own width before the label's right edge.
            const int textStart =
                text->geometry().right() + 1 - text->fontMetrics().horizontalAdvance(text->text());
            const int space = text->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            if (captionEnd + space + text->fontMetrics().horizontalAdvance(text->text()) < 212)
                QVERIFY2(textStart - captionEnd >= space,
                         qPrintable(QStringLiteral("%1 pt: %2 px apart")
                                        .arg(size)
                                        .arg(textStart - captionEnd)));
            QVERIFY(text->geometry().right() < 212);
            version->close();
            QTRY_VERIFY(!selfTest::existing());
        }
        QFont font = m_savedFont;
        font.setPointSize(11);
        QApplication::setFont(font);
    }
};

QTEST_MAIN(TestWindowReadability)
#include "tst_window_readability.moc"

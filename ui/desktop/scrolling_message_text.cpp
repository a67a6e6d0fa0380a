#include "ui/desktop/scrolling_message_text.h"

#include "ui/desktop/desktop.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <algorithm>

namespace {

// Beyond these a text goes in a text area: a label lays out its whole text whenever the box
// asks for its size, and a thousand lines kept the box from appearing for about two seconds.
constexpr qsizetype longTextLines = 20;
constexpr qsizetype longTextCharacters = 2000;
// Breaking lines at word boundaries takes a time that grows with the square of the longest
// word: a text with a word this long, which no line holds anyway, breaks anywhere.
constexpr qsizetype longestWordAtBoundaries = 1000;

bool isLong(const QString &text)
{
    return text.size() > longTextCharacters || text.count(QLatin1Char('\n')) >= longTextLines;
}

qsizetype longestWord(const QString &text)
{
    qsizetype longest = 0;
    qsizetype current = 0;
    for (const QChar c : text) {
        current = c.isSpace() ? 0 : current + 1;
        longest = std::max(longest, current);
    }
    return longest;
}

QWidget *textArea(QMessageBox &box, const QString &text, int maximumHeight)
{
    auto *area = new QPlainTextEdit(&box);
    area->setObjectName(QStringLiteral("informativeTextArea"));
    area->setReadOnly(true);
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (longestWord(text) > longestWordAtBoundaries)
        area->setWordWrapMode(QTextOption::WrapAnywhere);
    area->setPlainText(text);
    area->setAccessibleName(QMessageBox::tr("Details"));
    area->setFixedHeight(maximumHeight);
    return area;
}

QWidget *scrollArea(QMessageBox &box, QLabel *label, int maximumHeight)
{
    auto *scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("informativeTextScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The text wraps at the box's width and scrolls only up and down.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(maximumHeight);
    scroll->setWidget(label);
    label->setWordWrap(true);
    return scroll;
}

} // namespace

void letInformativeTextScroll(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"),
                                          Qt::FindDirectChildrenOnly);
    if (!grid || !label)
        return;
    const int index = grid->indexOf(label);
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    delete grid->takeAt(index);

    const int maximumHeight = std::max(100, desktop().availableScreenHeight() / 2);
    QWidget *place = nullptr;
    if (isLong(label->text())) {
        // The box keeps its label, hidden and out of the layout, so that nothing lays it out.
        label->hide();
        place = textArea(box, label->text(), maximumHeight);
    } else {
        place = scrollArea(box, label, maximumHeight);
    }
    grid->addWidget(place, row, column, rowSpan, columnSpan);
}

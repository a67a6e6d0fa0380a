#include "ui/desktop/scrolling_message_text.h"

#include "ui/desktop/desktop.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>

#include <algorithm>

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

    auto *scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("informativeTextScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The text wraps at the box's width and scrolls only up and down.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(std::max(100, desktop().availableScreenHeight() / 2));
    scroll->setWidget(label);
    label->setWordWrap(true);
    grid->addWidget(scroll, row, column, rowSpan, columnSpan);
}

#pragma once
// A list of words as every window shows one: a one-column list over a WordListModel, single
// selection, no editing or dragging, thin dotted row lines, a vertical scroll bar only when
// needed and none across, and the copy menu (list_copy_menu.h).
#include <QRect>
#include <QString>

class QListView;
class QWidget;
class WordListModel;

QListView *makeWordListView(QWidget *parent, const char *name, const QRect &geometry,
                            WordListModel *model, const QString &accessibleName);

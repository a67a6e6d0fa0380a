/*
 * Builds the shared word-list widget: a UniformListView over the model with a dotted-row delegate,
 * single selection, no editing or dragging, and the copy menu attached.
 */
#include "ui/kit/word_list_view.h"

#include "ui/kit/dotted_row_delegate.h"
#include "ui/kit/list_copy_menu.h"
#include "ui/kit/uniform_list_view.h"
#include "ui/kit/word_list_model.h"

QListView *makeWordListView(QWidget *parent, const char *name, const QRect &geometry,
                            WordListModel *model, const QString &accessibleName)
{
    auto *list = new UniformListView(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->setModel(model);
    // The delegate is parented to the list, so it goes with the list.
    list->setItemDelegate(new DottedRowDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setDragEnabled(false);
    // Static: items cannot be moved by dragging.
    list->setMovement(QListView::Static);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAccessibleName(accessibleName);
    addListCopyMenu(list, model);
    return list;
}

#pragma once
// Menus and menu items made one way in every menu bar: each carries its name (menu_names.h) as
// object name, so that handlers are bound to it and code finds it by that name.
#include <QKeySequence>
#include <QLatin1String>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace menus {

// A menu at the end of bar; its menu action carries the same name.
QMenu *addMenu(QMenuBar *bar, QLatin1String name, const QString &caption);

QAction *addItem(QMenu *menu, QLatin1String name, const QString &caption,
                 const QKeySequence &keys = QKeySequence());

QAction *addSeparator(QMenu *menu, QLatin1String name);

} // namespace menus

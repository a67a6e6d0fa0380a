/*
 * Creates menus, items and separators and sets each one's object name from the given name.
 * Handlers and lookups can then reach them by that name.
 */
#include "ui/kit/menu_items.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace menus {

QMenu *addMenu(QMenuBar *bar, QLatin1String name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    // The menu's action in the bar gets the same name. MenuHandlers skips actions that have a
    // menu, so this action is never bound as a command.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction *addItem(QMenu *menu, QLatin1String name, const QString &caption, const QKeySequence &keys)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(keys);
    return action;
}

QAction *addSeparator(QMenu *menu, QLatin1String name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

} // namespace menus

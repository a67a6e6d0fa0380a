/*
 * Connects each named item of the menu bar once, at construction, to a lookup by its object name.
 * Handlers can therefore be set or replaced at any later time. Items added to the bar after
 * construction are not connected.
 */
#include "ui/kit/menu_handlers.h"

#include <QAction>
#include <QMenuBar>

MenuHandlers::MenuHandlers(QMenuBar *bar) : QObject(bar)
{
    for (QAction *action : bar->findChildren<QAction *>()) {
        if (action->isSeparator() || action->menu() || action->objectName().isEmpty())
            continue;
        connect(action, &QAction::triggered, this, [this, action] { run(action->objectName()); });
    }
}

void MenuHandlers::set(const QString &itemName, std::function<bool()> handler)
{
    m_handlers.insert(itemName, std::move(handler));
}

bool MenuHandlers::run(const QString &itemName) const
{
    const auto handler = m_handlers.constFind(itemName);
    // A missing entry, an empty std::function or a handler that returns false all give false.
    return handler != m_handlers.constEnd() && *handler && (*handler)();
}

#pragma once
// A menu bar's commands bound to their handlers by item name, as every window with a menu bar
// binds them: a handler returns whether it handled the command, and a handler registered (or
// replaced) later counts, since each item looks its handler up when chosen.
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QMenuBar;

class MenuHandlers : public QObject
{
public:
    // Binds every named item of bar (menus and separators aside) to the handler of its name.
    explicit MenuHandlers(QMenuBar *bar);

    // Registers (or replaces) the handler of the item with that name.
    void set(const QString &itemName, std::function<bool()> handler);
    // Runs the handler of the item with that name; false when it has none or did not handle it.
    bool run(const QString &itemName) const;

private:
    QHash<QString, std::function<bool()>> m_handlers;
};

/*
 * Runs the menu modally, then deletes it only if nothing else did.
 */
#include "ui/kit/context_menu.h"

#include <QMenu>
#include <QPointer>

void execContextMenu(std::unique_ptr<QMenu> menu, const QPoint &globalPos)
{
    const QPointer<QMenu> open = menu.release();
    open->exec(globalPos);
    delete open.data();
}

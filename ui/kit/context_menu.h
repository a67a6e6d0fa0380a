#pragma once
// Runs a context menu where the player asked for it. The menu belongs to the widget it was
// opened on, whose window may close (a quit signal) while the menu's own event loop runs: the
// menu then goes with it, and is not deleted a second time here.
#include <QPoint>

#include <memory>

class QMenu;

void execContextMenu(std::unique_ptr<QMenu> menu, const QPoint &globalPos);

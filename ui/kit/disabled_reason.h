#pragma once
// Why a menu item is off, said where a player looks: its tooltip, its status tip, and for a
// screen reader the item's description. Qt's own menu items give a screen reader neither tip,
// so an item given a reason here is read through an accessible item of this kit's own, which
// is Qt's in all else.
#include <QString>

class QAction;

namespace disabledreason {

// An empty why: the item has no reason to give (it is on, or off for a reason it shows itself).
// Enabling the item stays with the caller.
void set(QAction *item, const QString &why);

} // namespace disabledreason

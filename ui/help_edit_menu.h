#pragma once
// The standard Edit menu (Undo, Cut, Copy, Paste, Delete, Select All) for a window's menu bar.
// Its items act on whichever text field or text area has the keyboard focus.
#include <QMenu>
#include <QMenuBar>

// Appends the Edit menu "EditMenu" to bar; each item's objectName is its item name.
QMenu *addHelpEditMenu(QMenuBar *bar);

#pragma once
// The standard Edit menu shared by the windows that have a menu bar. Its items act on the text
// field or text area that holds the keyboard focus.
class QMenu;
class QMenuBar;

// Appends the "&Edit" menu (object name "EditMenu") to bar, with the items EditUndo,
// UntitledMenu1, EditCut, EditCopy, EditPaste, EditClear, UntitledMenu0 and EditSelectAll.
QMenu *addEditMenu(QMenuBar *bar);

#pragma once
// Message boxes run through the desktop in use. A box is made on the heap with its parent,
// which may go while the box runs (a quit signal closes the main window) and takes the box with
// it: no caller holds a box of its own.
#include <QMessageBox>

// A message with an OK button, its text shown as plain text (it may name files or come from the
// network, never to be read as markup).
void showPlainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                      const QString &text);

// Runs box (made with new) and deletes it. The role of the button pressed; InvalidRole when none
// was, or when the box went while it ran.
QMessageBox::ButtonRole runOwnedMessageBox(QMessageBox *box);

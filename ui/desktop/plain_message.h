#pragma once
// A message with an OK button, its text shown as plain text (it may name files or come from the
// network, never to be read as markup), run through the desktop in use.
#include <QMessageBox>

void showPlainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                      const QString &text);

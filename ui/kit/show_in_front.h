#pragma once
// Shows a window, raises it above the others and gives it the keyboard: how every command that
// opens a window presents it.
#include <QWidget>

inline void showInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

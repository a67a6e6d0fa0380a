/*
 * Keeps at most one default button per window and presses it from a key-press filter on that
 * window. setDefault keeps the buttons' drawn state and m_current in step, and the QPointer lets a
 * deleted button drop out.
 */
#include "ui/kit/default_button.h"

#include <QKeyEvent>

DefaultButtonRole::DefaultButtonRole(QWidget *window) : QObject(window)
{
    window->installEventFilter(this);
}

void DefaultButtonRole::setDefault(QPushButton *button, bool on)
{
    if (on) {
        // Clears the previous default first, so only one button is drawn as the default.
        if (m_current && m_current != button)
            m_current->setDefault(false);
        m_current = button;
        button->setDefault(true);
    } else {
        button->setDefault(false);
        if (m_current == button)
            m_current = nullptr;
    }
}

bool DefaultButtonRole::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter carries KeypadModifier, which is masked out so that Enter still counts as a
        // plain key.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (m_current && m_current->isEnabled() && m_current->isVisible()) {
                m_current->click(); // synchronous: the handler runs inside this key event
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

/*
 * Runs a message box made with new through the desktop in use, then deletes it. A QPointer guards
 * the box because it may be destroyed while it runs. showPlainMessage builds an OK box whose text
 * is never read as markup.
 */
#include "ui/desktop/plain_message.h"

#include "ui/desktop/desktop.h"

#include <QAbstractButton>
#include <QPointer>

QMessageBox::ButtonRole runOwnedMessageBox(QMessageBox *box)
{
    const QPointer<QMessageBox> alive = box;
    QAbstractButton *pressed = desktop().runMessageBox(*box);
    const QMessageBox::ButtonRole role =
        alive && pressed ? alive->buttonRole(pressed) : QMessageBox::InvalidRole;
    // If the box is already gone, the QPointer is null and deleting null does nothing, so the box
    // is never deleted twice.
    delete alive.data();
    return role;
}

void showPlainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                      const QString &text)
{
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    runOwnedMessageBox(box);
}

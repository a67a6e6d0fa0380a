#include "ui/desktop/plain_message.h"

#include "ui/desktop/desktop.h"

#include <QPointer>

void showPlainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                      const QString &text)
{
    // On the heap: the parent may go while the box runs, and takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    desktop().runMessageBox(*box);
    delete box.data();
}
